#pragma once

#include "AgendaSnapshot.h"
#include "Environment.h"
#include "Moment.h"
#include "View.h"

// The week-agenda layout: the shown days of the week, each with its events.
struct WeekZentileView {
    AgendaSnapshot snapshot; // after the design's filter
    Moment date;             // the instant rendered
    bool sample = false;     // the snapshot is the built-in sample week

    viewkit::View body(const viewkit::Environment& environment) const;
};
