#pragma once

#include <cstdint>
#include <string>

#include "AgendaEvent.h"

// One timed event placed on one day, in wall-clock minutes of that day (0...1440).
// Its identity is the event's id.
//
// A placement refers to its event in the list it was placed from, which must outlive it:
// a day of many events is placed on every render, and copying each event with its texts
// into the placements (and again into the blocks) cost far more than placing them.
struct TimelinePlacement {
    const AgendaEvent* event = nullptr; // never null in a placement the engine made
    // 0 when the event began on an earlier day.
    double startMinute = 0;
    // 1440 when the event runs past the day's end. Never less than `startMinute` + 1, so
    // an event starting in the day's last minute may end up to a minute past 1440.
    double endMinute = 1;
    // 0-based lane inside the event's overlap cluster.
    std::int64_t lane = 0;
    // Lanes of that cluster: the most of its events that run at the same moment.
    std::int64_t laneCount = 1;

    const std::string& id() const { return event->id; }
};
