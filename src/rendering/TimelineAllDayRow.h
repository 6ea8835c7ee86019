#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AgendaEvent.h"
#include "SharedSnapshot.h"
#include "Moment.h"
#include "View.h"

// The timelines' row of all-day events, under an "All" gutter label: per shown day up to
// two coloured chips linking to the events, and "+n" for the rest.
//     TimelineAllDayRow{snapshot, days, allDayLists}
struct TimelineAllDayRow {
    SharedSnapshot snapshot;
    std::vector<Moment> days;                    // in display order
    std::vector<std::vector<AgendaEvent>> events; // each day's all-day events, as `days`

    // What one day's column shows: two chips at most, and "+n" for the n events beyond them.
    struct DayChips {
        std::vector<AgendaEvent> chips;
        std::optional<std::string> overflow;
    };
    static DayChips chips(const std::vector<AgendaEvent>& dayEvents);
    // The event's own page, else the snapshot's web day view of the chip's column day.
    std::string chipLink(const AgendaEvent& event, Moment day) const;

    viewkit::View body() const;

private:
    viewkit::View column(const std::vector<AgendaEvent>& dayEvents, Moment day) const;
};
