#pragma once

#include <string_view>
#include <vector>

#include "Environment.h"
#include "Widget.h"

// The extension's one widget, kind "Quendle": the provider's entries shown through
// ZentileView, configured with a design.
struct VelotideWidget {
    static constexpr std::string_view kind = "Quendle";
    static constexpr std::string_view displayName = "Velotide";
    static constexpr std::string_view description =
        "Choose a saved design for your day or week. Change its layout, spacing and colors in Velotide.";

    // Small, medium, large, extra large and extra-large portrait. The host always supports
    // the portrait family, so it is always offered.
    static std::vector<viewkit::WidgetFamily> families();

    // The widget as the host runs it; built once, lives as long as the extension.
    static const Widget& body();
};
