#pragma once

#include "AgendaSnapshot.h"
#include "Environment.h"
#include "Moment.h"
#include "View.h"

// The day-list layout: today's events as rows of time and title.
struct DayListWidgetView {
    AgendaSnapshot snapshot; // after the design's filter
    Moment date;             // the instant rendered
    bool sample = false;     // the snapshot is the built-in sample week

    viewkit::View body(const viewkit::Environment& environment) const;
};
