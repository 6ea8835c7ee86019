#include "AgendaSchedule.h"

bool AgendaSchedule::syncIsDue(std::optional<Moment> lastSuccess, Moment now, const Calendar& calendar)
{
    if (!lastSuccess)
        return true;
    const auto today = calendar.settingTime(7, 0, 0, calendar.startOfDay(now));
    // Before today's 07:00 the boundary is yesterday's 07:00, by calendar days.
    const auto boundary = now >= today ? today : calendar.addingDays(-1, today);
    return *lastSuccess < boundary;
}
