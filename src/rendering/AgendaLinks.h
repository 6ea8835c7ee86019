#pragma once

#include <string>

#include "Calendar.h"
#include "Moment.h"

// The link targets of the widget views.
namespace AgendaLinks {

// "velotide://refresh": asks the application to refresh the agenda.
const std::string& refresh();
// "velotide://open": opens the application (the tap target of larger widgets).
const std::string& app();

// The web calendar's day view of the day that contains `day` in the zone of `zone`,
// for example "https://calendar.google.com/calendar/r/day/2026/03/06". The date is
// always written Gregorian with ASCII digits, whatever the user's locale, so that the
// address names the right day.
std::string calendar(Moment day, const Calendar& zone);

} // namespace AgendaLinks
