#pragma once

#include <string>

#include "SharedSnapshot.h"
#include "Moment.h"
#include "View.h"

// The footer of every layout: where the data comes from ("Sample events",
// "Google Calendar" or "Updated Mar 5 14:07") and, when the data needs attention, the
// mark "exclamationmark.circle" at the trailing end.
//     ZentileFooter{snapshot, date, sample}
struct ZentileFooter {
    SharedSnapshot snapshot;
    Moment date;         // the instant being rendered
    bool sample = false; // the snapshot is the sample week

    // The label, first match wins: sample, no fetch time, else "Updated " and the fetch
    // time ("MMM d HH:mm", the snapshot's zone, the user's locale).
    std::string label() const;
    // Not sample, and no fetch time, stale data (needsRefresh(date)) or a status line.
    bool showsAttentionMark() const;

    viewkit::View body() const;
};
