#pragma once

#include "AgendaSnapshot.h"
#include "Environment.h"
#include "Moment.h"
#include "View.h"

// The day and week timelines: headings, the all-day row and the hour grid with the
// day columns of events.
struct CalendarTimelineWidgetView {
    AgendaSnapshot snapshot; // after the design's filter
    Moment date;             // the instant rendered
    bool week = false; // true: the week timeline; false: the day timeline
    bool sample = false;     // the snapshot is the built-in sample week

    viewkit::View body(const viewkit::Environment& environment) const;
};
