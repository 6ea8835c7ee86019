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
    std::erase_if(snapshot.events, [&](const AgendaEvent& e) { return !shows(e, now); });
    return snapshot;
}

bool WidgetOptions::shows(const AgendaEvent& event, Moment now) const
{
    return (showAllDay || !event.allDay) && (showCompleted || event.end > now);
}

SharedSnapshot WidgetOptions::filteredOfDays(const SharedSnapshot& snapshot, const std::vector<Moment>& days,
                                             Moment now) const
{
    std::vector<const AgendaEvent*> kept = snapshot->ofDaysInPlace(days);
    std::erase_if(kept, [&](const AgendaEvent* e) { return !shows(*e, now); });
    if (kept.size() == snapshot->events.size())
        return snapshot;
    return snapshot->holding(kept);
}
