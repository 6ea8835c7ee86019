#pragma once

#include <optional>

#include "Calendar.h"
#include "Moment.h"

// The schedule rules of the agenda.
namespace AgendaSchedule {

// The daily-refresh rule: a sync is due when there has never been a successful fetch, or
// when the last one lies strictly before the most recent 07:00 of `calendar`'s zone.
bool syncIsDue(std::optional<Moment> lastSuccess, Moment now, const Calendar& calendar);

} // namespace AgendaSchedule
