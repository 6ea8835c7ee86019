/*
 * Builds the relative paths and the unencoded query maps for the Calendar API's calendar list,
 * calendar metadata and events requests. A path fails as a whole when the calendar id cannot be
 * percent-encoded. The list and events queries take the page token from the previous answer so
 * that the next page can be asked for.
 */
#include "GoogleCalendarRequests.h"

#include "InternetDateTime.h"
#include "PercentEncoding.h"

namespace {

void addPageToken(GoogleCalendarRequests::Query& query, const std::optional<std::string>& pageToken)
{
    // The first page is asked for without a token, so the key is added only when a token is given.
    if (pageToken)
        query["pageToken"] = *pageToken;
}

} // namespace

std::optional<std::string> GoogleCalendarRequests::calendarPath(std::string_view calendarID)
{
    const auto encoded = PercentEncoding::encoded(calendarID);
    if (!encoded)
        return std::nullopt;
    return "calendars/" + *encoded;
}

std::optional<std::string> GoogleCalendarRequests::eventsPath(std::string_view calendarID)
{
    auto path = calendarPath(calendarID);
    // A failed encoding passes through as nothing, so a caller never gets a bare "/events".
    if (path)
        *path += "/events";
    return path;
}

GoogleCalendarRequests::Query GoogleCalendarRequests::calendarListQuery(const std::optional<std::string>& pageToken)
{
    Query query{
        {"maxResults", "250"},
        {"minAccessRole", "reader"},
        {"fields", "items(id,summary,backgroundColor,primary),nextPageToken"},
    };
    addPageToken(query, pageToken);
    return query;
}

GoogleCalendarRequests::Query GoogleCalendarRequests::metadataQuery()
{
    return {{"fields", "id,summary,labelProperties"}};
}

DateInterval GoogleCalendarRequests::eventsWindow(Moment now, const Calendar& calendar)
{
    const Moment start = calendar.weekInterval(now).start;
    return {start, calendar.addingDays(14, start)};
}

GoogleCalendarRequests::Query GoogleCalendarRequests::eventsQuery(DateInterval window, std::string_view timeZoneID,
                                                                  const std::optional<std::string>& pageToken)
{
    // The events API allows orderBy startTime only together with singleEvents, which expands
    // recurring events into their single occurrences.
    Query query{
        {"timeMin", InternetDateTime::format(window.start)},
        {"timeMax", InternetDateTime::format(window.end)},
        {"singleEvents", "true"},
        {"orderBy", "startTime"},
        {"maxResults", "2500"},
        {"timeZone", std::string(timeZoneID)},
        {"showDeleted", "false"},
        {"eventLabelVersion", "1"},
        {"fields", "nextPageToken,items(id,summary,status,eventType,start,end,htmlLink,hangoutLink,"
                   "attendees(self,responseStatus),conferenceData(entryPoints(entryPointType,uri)),colorId,"
                   "eventLabelId)"},
    };
    addPageToken(query, pageToken);
    return query;
}
