#pragma once

#include <string>
#include <vector>

#include "AgendaEvent.h"
#include "View.h"

// The block of a chain of overlapping events drawn as one, when the design groups
// overlapping events: a neutral rounded box headed by the number of events, with up to
// three title rows marked by coloured dots, opening the day's web page.
//     TimelineGroupBlock{block.events, snapshot.calendarURL(day), 40}
struct TimelineGroupBlock {
    std::vector<AgendaEvent> events; // two or more, in block order
    std::string calendarURL;         // the web page of the column's day
    double height = 0;

    // "3 events".
    std::string heading() const;
    // Whether anything is written in the box: only above 10 points high.
    static bool showsText(double height);
    // The title rows that fit below the heading: one per 13 points after the first 15,
    // at most 3 and never more than there are events.
    static std::size_t rowCount(double height, std::size_t eventCount);
    // The tooltip: every title, one per line.
    std::string helpText() const;

    viewkit::View body() const;
};
