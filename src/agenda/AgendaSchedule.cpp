#include "AgendaSchedule.h"

#include <algorithm>

namespace {

constexpr double horizonSeconds = 14400;
constexpr double stepSeconds = 900;
constexpr int steps = 15;

} // namespace

bool AgendaSchedule::syncIsDue(std::optional<Moment> lastSuccess, Moment now, const Calendar& calendar)
{
    if (!lastSuccess)
        return true;
    const auto today = calendar.settingTime(7, 0, 0, calendar.startOfDay(now));
    // Before today's 07:00 the boundary is yesterday's 07:00, by calendar days.
    const auto boundary = now >= today ? today : calendar.addingDays(-1, today);
    return *lastSuccess < boundary;
}

std::vector<Moment> AgendaSchedule::timelineDates(const AgendaSnapshot& snapshot, Moment now)
{
    const auto horizon = now + horizonSeconds;
    std::vector<Moment> dates{now, horizon};
    for (int k = 1; k <= steps; ++k)
        dates.push_back(now + stepSeconds * k);
    for (const auto& e : snapshot.events) {
        for (const auto boundary : {e.start, e.end}) {
            if (boundary > now && boundary < horizon)
                dates.push_back(boundary);
        }
    }
    // The next local midnight: the end of today in the snapshot's zone, 23 or 25 hours
    // after the start on a daylight-saving day.
    const auto midnight = snapshot.calendar().dayInterval(now).end;
    if (midnight < horizon)
        dates.push_back(midnight);
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return dates;
}
