#pragma once

#include <memory>

#include "SharedSnapshot.h"
#include "DesignEnums.h"
#include "Moment.h"
#include "SceneMemo.h"
#include "View.h"
#include "WidgetOptions.h"

// The one entry view of every agenda rendering, for the widget and the application's
// previews alike: it filters the snapshot by the design's options, picks the layout that
// fits the space it is offered (a space too small for the design's layout falls back to a
// compact one) and shows it with the options published through the environment.
struct CalendarWidgetContent {
    AgendaStyle style = AgendaStyle::upNext; // the design's layout
    SharedSnapshot snapshot;                 // the agenda to show, before filtering
    Moment date;                             // the instant rendered
    bool sample = false;                     // the snapshot is the built-in sample week
    WidgetOptions options;                   // the design's rendering options
    // Where parts of the layout are remembered between related renderings (the entries
    // of one widget timeline, which share their agenda); none: each is drawn afresh.
    std::shared_ptr<viewkit::SceneMemo> memo = nullptr;

    // A space is compact below 210 points of width or 200 of height.
    static bool isCompact(double width, double height);
    // The layout shown for a design's style in a space of this size.
    static AgendaStyle layout(AgendaStyle style, double width, double height);

    viewkit::View body() const;
};
