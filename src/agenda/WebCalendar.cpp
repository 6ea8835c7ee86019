#include "WebCalendar.h"

#include "DateFormat.h"

#ifndef VELOTIDE_WEB_CALENDAR_HOST
#error "VELOTIDE_WEB_CALENDAR_HOST must be defined by the build"
#endif

std::string WebCalendar::dayViewURL(Moment day, const Calendar& calendar)
{
    // The web calendar reads the path as a Gregorian date; a user calendar such as the
    // Buddhist one, or native digits, would name another day or no day at all.
    return "https://" VELOTIDE_WEB_CALENDAR_HOST "/calendar/r/day/"
        + DateFormat::format(day, "yyyy/MM/dd", calendar, DateFormat::posixLocale);
}

std::string WebCalendar::dayViewURL()
{
    return "https://" VELOTIDE_WEB_CALENDAR_HOST "/calendar/u/0/r/day";
}
