#pragma once

#include <string>

#include "AgendaSnapshot.h"
#include "Moment.h"

namespace testing_support {

// 300 events of one calendar in Berlin over the two weeks around `now`, half an hour
// each and evenly spread, a few of them in any four hours: a busy agenda for measuring
// and for comparing the layouts' scenes.
inline AgendaSnapshot busyAgenda(Moment now)
{
    AgendaSnapshot s;
    s.timeZoneID = "Europe/Berlin";
    s.connected = true;
    s.source = "google";
    s.fetchedAt = now;
    const Moment start = now - 7 * 86400.0;
    for (int i = 0; i < 300; ++i) {
        AgendaEvent e;
        e.id = "event-" + std::to_string(i);
        e.title = "Meeting number " + std::to_string(i);
        e.start = start + i * 4032.0; // spread evenly over 14 days
        e.end = e.start + 1800;
        e.colorHex = "#039BE5";
        e.url = "https://calendar.google.com/event?eid=" + e.id;
        s.events.push_back(e);
    }
    return s;
}

} // namespace testing_support
