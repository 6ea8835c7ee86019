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

AgendaSnapshot WidgetOptions::filtered(AgendaSnapshot snapshot, Moment now) const
{
    std::erase_if(snapshot.events, [&](const AgendaEvent& e) {
        return !((showAllDay || !e.allDay) && (showCompleted || e.end > now));
    });
    return snapshot;
}
