#pragma once

#include <optional>
#include <string>

#include "AgendaEvent.h"
#include "Calendar.h"
#include "Environment.h"
#include "Moment.h"
#include "View.h"
#include "WidgetOptions.h"

// One row of the day list, `height` points high: a colour bar, the start time ("All day"
// for an all-day event), the title, and a dot in the event's colour while it runs. A
// running event's title is bold; an ended one (listed when completed events show) is
// drawn faded. The row opens the event's own page, or the web calendar's day view of its
// start day. The options come from the environment (widgetOptions).
struct DayListRow {
    AgendaEvent event;
    Moment date;     // the list's instant: what runs and what has ended
    Calendar zone;   // the snapshot's calendar, whose zone times and days are read in
    double height;   // the row height of the design's spacing (23, 30 or 40)

    // Not all-day, and start <= date < end.
    bool running() const;
    // end <= date, all-day events included.
    bool ended() const;
    // "All day", the start as "HH:mm" when times show, else nothing.
    std::optional<std::string> timeText(const WidgetOptions& options) const;
    // The design's titleLines (bounded 1...3) in rows taller than 30 points, else 1.
    int titleLines(const WidgetOptions& options) const;
    std::string linkTarget() const;

    viewkit::View body(const viewkit::Environment& environment) const;
};
