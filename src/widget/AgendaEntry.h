#pragma once

#include <memory>

#include "AgendaSnapshot.h"
#include "Moment.h"
#include "SceneMemo.h"
#include "WidgetDesign.h"

// One timeline entry of the widget: the agenda and the design to render from `date` on.
// Entries are immutable values; the entries of one timeline share one snapshot rather
// than copying its events for every quarter hour.
struct AgendaEntry {
    Moment date;             // from when the host shows this entry, and the moment rendered
    std::shared_ptr<const AgendaSnapshot> snapshot; // the agenda to render, never null
    bool sample = false;     // true only when `snapshot` is the built-in sample week
    WidgetDesign design;     // the resolved design whose style and options are rendered
    // Shared by the entries of one timeline, and only by them: the parts of their layouts
    // that they have in common are laid out once and remembered here while the timeline
    // lives. None: every rendering lays out everything.
    std::shared_ptr<viewkit::SceneMemo> layouts = nullptr;
};
