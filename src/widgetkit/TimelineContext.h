#pragma once

#include "Environment.h"
#include "Geometry.h"

// What the host tells a provider about the place it asks for: the family and its size,
// and whether the entry is for a preview (the add-widget gallery) rather than the desktop.
struct TimelineContext {
    viewkit::WidgetFamily family = viewkit::WidgetFamily::systemLarge;
    viewkit::Size displaySize;
    bool isPreview = false;
};
