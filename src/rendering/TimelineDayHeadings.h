#pragma once

#include <vector>

#include "SharedSnapshot.h"
#include "Moment.h"
#include "View.h"

// The week timeline's row of day headings, 33 points high: for each shown day its narrow
// weekday letter over its day number, today's number circled.
//     TimelineDayHeadings{snapshot, days, date}
struct TimelineDayHeadings {
    SharedSnapshot snapshot;
    std::vector<Moment> days; // in display order
    Moment date;              // the instant rendered: decides today

    viewkit::View body() const;
};
