#include "AgendaLinks.h"

#include "WebCalendar.h"

const std::string& AgendaLinks::refresh()
{
    static const std::string url = "velotide://refresh";
    return url;
}

const std::string& AgendaLinks::app()
{
    static const std::string url = "velotide://open";
    return url;
}

std::string AgendaLinks::calendar(Moment day, const Calendar& zone)
{
    // The Part formats with the user's calendar and digits; a Buddhist-era year or
    // Arabic-Indic digits would give an address of another day or none, so the link is
    // the same day view as AgendaSnapshot::calendarURL, without its account query.
    return WebCalendar::dayViewURL(day, zone);
}
