#include "WidgetOptions.h"

#include <algorithm>

std::vector<Moment> WidgetOptions::days(const AgendaSnapshot& snapshot, Moment containing) const
{
    auto days = snapshot.weekDays(containing);
    if (!showWeekends) {
        const auto cal = snapshot.calendar();
        std::erase_if(days, [&cal](Moment day) { return cal.isWeekend(day); });
    }
    return days;
}

AgendaSnapshot WidgetOptions::filtered(const AgendaSnapshot& snapshot, Moment now) const
{
    AgendaSnapshot out = snapshot;
    out.events.clear();
    std::copy_if(snapshot.events.begin(), snapshot.events.end(), std::back_inserter(out.events),
                 [&](const AgendaEvent& e) { return (showAllDay || !e.allDay) && (showCompleted || e.end > now); });
    return out;
}
