#pragma once

#include <optional>
#include <string_view>

#include "Environment.h"

// How the host presents its widgets: the desktop's colour scheme and the rendering mode.
struct WidgetAppearance {
    viewkit::ColorScheme colorScheme = viewkit::ColorScheme::light;
    viewkit::WidgetRenderingMode renderingMode = viewkit::WidgetRenderingMode::fullColor;

    // "fullColor", "accented", "vibrant".
    static std::string_view modeName(viewkit::WidgetRenderingMode mode);
    static std::optional<viewkit::WidgetRenderingMode> modeNamed(std::string_view name);
    // "light", "dark".
    static std::string_view schemeName(viewkit::ColorScheme scheme);
    static std::optional<viewkit::ColorScheme> schemeNamed(std::string_view name);
};
