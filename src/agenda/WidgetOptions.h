#pragma once

#include <cstdint>
#include <vector>

#include "AgendaSnapshot.h"
#include "DesignEnums.h"
#include "SharedSnapshot.h"

// The twelve rendering options of a widget design, with the values a new design starts from.
struct WidgetOptions {
    AgendaAppearance appearance = AgendaAppearance::system;
    bool showWeekends = true;
    bool showCompleted = true;
    bool showAllDay = true;
    bool showTimes = true;
    AgendaSpacing spacing = AgendaSpacing::comfortable;
    std::int64_t titleLines = 2; // not bounded here: the layouts bound it where they use it
    AgendaOverlap overlap = AgendaOverlap::columns;
    AgendaHours hours = AgendaHours::automatic;
    std::int64_t firstHour = 8;
    std::int64_t lastHour = 20;
    bool collapseFreeTime = false;

    // The days a week layout shows: the week of `containing`, without Saturday and Sunday
    // when weekends are hidden.
    std::vector<Moment> days(const AgendaSnapshot& snapshot, Moment containing) const;

    // The snapshot with only the events these options let through at `now`, in their
    // order. Given a snapshot to spare, it drops the others from that one.
    AgendaSnapshot filtered(AgendaSnapshot snapshot, Moment now) const;
    // Whether these options let `event` through at `now`.
    bool shows(const AgendaEvent& event, Moment now) const;
    // filtered(snapshot->ofDays(days), now), copying only the events it keeps, and none
    // when it keeps every event of `snapshot`: then it is `snapshot` shared again.
    SharedSnapshot filteredOfDays(const SharedSnapshot& snapshot, const std::vector<Moment>& days, Moment now) const;

    bool operator==(const WidgetOptions&) const = default;
};
