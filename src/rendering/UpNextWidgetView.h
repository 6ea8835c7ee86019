#pragma once

#include "AgendaSnapshot.h"
#include "Environment.h"
#include "Moment.h"
#include "View.h"

// The up-next layout: the events still to come today, the next one first.
struct UpNextWidgetView {
    AgendaSnapshot snapshot; // after the design's filter
    Moment date;             // the instant rendered
    bool sample = false;     // the snapshot is the built-in sample week

    viewkit::View body(const viewkit::Environment& environment) const;
};
