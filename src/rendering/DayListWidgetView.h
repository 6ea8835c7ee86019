#pragma once

#include <vector>

#include "SharedSnapshot.h"
#include "Environment.h"
#include "Geometry.h"
#include "Moment.h"
#include "View.h"
#include "WidgetOptions.h"

// The day-list layout: under the header, every event of the day of `date` (all-day
// first) in one to three columns of fixed-height rows, with a link to the web calendar's
// full day when even three columns cannot hold them, and the footer below. The options
// come from the environment (widgetOptions).
struct DayListWidgetView {
    SharedSnapshot snapshot; // after the design's filter
    Moment date;             // the instant rendered; its day is the day listed
    bool sample = false;     // the snapshot is the built-in sample week

    // How `count` events are spread over columns of rows `rowHeight` high in a list
    // `height` high.
    struct Columns {
        int capacity = 1;      // rows one column can hold: what is left of the height below
                               // the header and above the footer, at least 1
        int count = 1;         // columns shown, 1...3: as few as hold every event
        int rowsPerColumn = 1; // the events split evenly, at most `capacity`
        int overflow = 0;      // events that even three full columns leave out
    };
    static Columns columns(int count, double height, double rowHeight);

    // The events of the day of `date`, all-day first.
    std::vector<AgendaEvent> events() const;
    // "Monday, Mar 2 · 5 events": the day and how many events it has, shown or not.
    std::string subtitle() const;

    viewkit::View body(const viewkit::Environment& environment) const;

private:
    viewkit::View content(const WidgetOptions& options, viewkit::Size size) const;
    viewkit::View list(const std::vector<AgendaEvent>& events, const WidgetOptions& options, viewkit::Size size) const;
};
