#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AgendaEvent.h"

// One drawable block of a day column: a single event (an event block) or a chain of
// overlapping events drawn as one (a group block, two or more events). Minutes are
// wall-clock minutes of the column's day. Like a placement, a block refers to its events
// in the list they were placed from.
struct TimelineBlock {
    std::vector<const AgendaEvent*> events; // never empty
    double startMinute = 0;
    double endMinute = 1;
    std::int64_t lane = 0;
    std::int64_t laneCount = 1;

    // The ids of the events joined with "|", in list order; a lone event's own id.
    std::string id() const;
};
