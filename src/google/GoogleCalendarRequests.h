#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Calendar.h"
#include "Moment.h"

// The Calendar API requests the application makes: paths below the API's base and their
// query items (name to value, not yet encoded). The field selectors ask for exactly what
// the records read.
namespace GoogleCalendarRequests {

using Query = std::map<std::string, std::string>;

inline constexpr std::string_view calendarListPath = "users/me/calendarList";

// "calendars/" and the calendar id, percent-encoded so that only ASCII letters, digits
// and "-", ".", "_", "~" stay as they are ("primary" passes unchanged); nothing when the
// id is not valid UTF-8.
std::optional<std::string> calendarPath(std::string_view calendarID);
// The same path followed by "/events".
std::optional<std::string> eventsPath(std::string_view calendarID);

// A page of the calendar list: 250 calendars the user can at least read.
Query calendarListQuery(const std::optional<std::string>& pageToken);
// A calendar's id, title and label properties.
Query metadataQuery();

// The current and the next week in `calendar`: from Monday 00:00 of the week that holds
// `now` to Monday 00:00 fourteen days later, local time.
DateInterval eventsWindow(Moment now, const Calendar& calendar);
// A page of the single events of `window`, up to 2,500, ordered by start, with times for
// `timeZoneID`.
Query eventsQuery(DateInterval window, std::string_view timeZoneID, const std::optional<std::string>& pageToken);

} // namespace GoogleCalendarRequests
