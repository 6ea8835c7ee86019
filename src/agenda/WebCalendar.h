#pragma once

#include <string>

#include "Calendar.h"
#include "Moment.h"

// The web calendar's pages that the agenda and the widgets link to.
namespace WebCalendar {

// The web day view of the day that contains `day` in `calendar`'s zone:
// "https://<host>/calendar/r/day/2026/03/06", without a query. The date text is always
// Gregorian with ASCII digits, whatever the user's locale and calendar, since it is an
// address.
std::string dayViewURL(Moment day, const Calendar& calendar);

// The web calendar's day view of whatever day it shows first (today):
// "https://<host>/calendar/u/0/r/day", for a link that has no date of its own.
std::string dayViewURL();

} // namespace WebCalendar
