#pragma once

#include <optional>
#include <vector>

#include "AgendaSnapshot.h"
#include "Calendar.h"
#include "Moment.h"

// The schedule rules of the agenda.
namespace AgendaSchedule {

// The daily-refresh rule: a sync is due when there has never been a successful fetch, or
// when the last one lies strictly before the most recent 07:00 of `calendar`'s zone.
bool syncIsDue(std::optional<Moment> lastSuccess, Moment now, const Calendar& calendar);

// The widget's reload dates: now, every 15 minutes up to four hours ahead, each event
// start and end inside that window and the next local midnight of the snapshot's zone
// when it falls inside it; ascending, without repeats. The first date is always `now`,
// the last always the four-hour horizon.
std::vector<Moment> timelineDates(const AgendaSnapshot& snapshot, Moment now);

} // namespace AgendaSchedule
