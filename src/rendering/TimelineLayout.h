#pragma once

#include <vector>

#include "AgendaEvent.h"
#include "AgendaSnapshot.h"
#include "Calendar.h"
#include "DesignEnums.h"
#include "HourRange.h"
#include "Moment.h"
#include "TimelineBlock.h"
#include "TimelinePlacement.h"

// The arithmetic of the timelines and the mini day bars: where the timed events of a day
// lie in minutes of that day, which lanes they share, which blocks a day column draws and
// which hours are shown. Pure functions; days are those of the calendar passed in (the
// snapshot calendar).
namespace TimelineLayout {

// The wall-clock minute of `date` on the day that contains `day`, 0...1440: 0 at or
// before the day's start, 1440 at or after its end, otherwise hour × 60 + minute +
// second ÷ 60 with whole seconds. On a daylight-saving day skipped times never occur and
// repeated times map to the same minute.
double minute(Moment date, Moment day, const Calendar& calendar);

// The timed events of `events` that overlap the day of `day`, each at least one minute
// long, sorted by start (longer first on equal starts, then input order) and given
// side-by-side lanes inside each cluster of overlapping events. The placements refer to
// the events of `events`, so the list must outlive them: a temporary list (such as
// `snapshot.dayEvents(day)`) is refused; place `snapshot.dayEventsInPlace(day)` instead.
std::vector<TimelinePlacement> placements(const std::vector<AgendaEvent>& events, Moment day,
                                          const Calendar& calendar);
std::vector<TimelinePlacement> placements(const std::vector<AgendaEvent>&& events, Moment day,
                                          const Calendar& calendar) = delete;
// The same for events held elsewhere (such as a snapshot's own day events).
std::vector<TimelinePlacement> placements(const std::vector<const AgendaEvent*>& events, Moment day,
                                          const Calendar& calendar);

// The blocks a day column draws for `placements` (as `placements` returns them): one per
// placement in its lane for `columns`; for `grouped` one full-width block per chain of
// overlapping events (events that only touch stay apart).
std::vector<TimelineBlock> blocks(const std::vector<TimelinePlacement>& placements, AgendaOverlap overlap);

// The automatic visible hours for `days` of `snapshot`: 8 to 21, widened to the earliest
// start and latest end of those days' timed events, never beyond 0 to 24.
HourRange hourRange(const AgendaSnapshot& snapshot, const std::vector<Moment>& days);

} // namespace TimelineLayout
