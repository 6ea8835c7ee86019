#pragma once

#include <string>
#include <vector>

#include "AgendaEvent.h"
#include "Calendar.h"
#include "Color.h"
#include "Geometry.h"
#include "Moment.h"
#include "TimelinePlacement.h"
#include "View.h"

// A vertical bar of one whole day, 0:00 at the top to 24:00 at the bottom, with the day's
// timed events drawn to scale as small bars side by side in their overlap lanes. All-day
// events get no bar. It reads no option: it always spans the full 24 hours.
//     MiniDayBar{snapshot.dayEvents(day), day, snapshot.calendar()}
struct MiniDayBar {
    std::vector<AgendaEvent> events; // the day's events
    Moment day;                      // the start of the day drawn
    Calendar calendar;               // the snapshot calendar: its zone decides the minutes

    // One event's bar inside an area of the bar's size.
    struct Bar {
        std::string id; // the event's id
        viewkit::Color color;
        viewkit::Rect frame;
    };
    // The bar of each placement in an area of `size`: a lane's share of the width less a
    // point (at least 2), the event's share of the 1440 minutes of the height (at least 2),
    // at its lane's left edge and its start minute's height.
    static std::vector<Bar> bars(const std::vector<TimelinePlacement>& placements, viewkit::Size size);

    // The bars of this day's events in an area of `size`.
    std::vector<Bar> bars(viewkit::Size size) const;

    viewkit::View body() const;
};
