#pragma once

#include <string>

#include "AgendaEntry.h"
#include "Color.h"
#include "View.h"

// The widget's view of one entry: the agenda content in the design's colour scheme, on
// the container background of the design's appearance, tapping through to the app. The
// rendering mode, colour scheme and family come from the host's environment.
struct ZentileView {
    AgendaEntry entry;

    viewkit::View body(const viewkit::Environment& environment) const;

    // The content's scheme: dark when vibrant; else the appearance's, where "system"
    // follows `environment`.
    static viewkit::ColorScheme contentColorScheme(viewkit::WidgetRenderingMode mode, AgendaAppearance appearance,
                                                   viewkit::ColorScheme environment);
    // The background's scheme follows the appearance alone, whatever the rendering mode.
    static viewkit::ColorScheme backgroundColorScheme(AgendaAppearance appearance, viewkit::ColorScheme environment);
    // The opaque container colour of a background scheme.
    static viewkit::Color containerColor(viewkit::ColorScheme scheme);
    // "velotide://refresh" for the small family, "velotide://open" for every other.
    static std::string widgetURL(viewkit::WidgetFamily family);
};
