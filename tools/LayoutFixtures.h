#pragma once

#include <string>

#include "AgendaSnapshot.h"
#include "Moment.h"

// Agendas for looking at the layouts and measuring them.
namespace LayoutFixtures {

// The built-in sample week of the week of `at`, in the current zone.
AgendaSnapshot sampleWeek(Moment at);

// A busy week of the week of `at` in `zone`: overlapping meetings, all-day events (one of
// them several days long), an event that crosses midnight, a tentative and a declined-late
// event, long titles, and a saved window that leaves out the week's Monday.
AgendaSnapshot busyWeek(Moment at, const std::string& zone);

// `count` events spread over the two weeks from the week of `at`, as a large sync gives.
AgendaSnapshot manyEvents(Moment at, const std::string& zone, int count);

} // namespace LayoutFixtures
