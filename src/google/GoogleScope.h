#pragma once

#include <string_view>

// The OAuth scopes the application asks Google for.
namespace GoogleScope {

// Read-only access to the user's calendars: the one scope the application asks for.
inline constexpr std::string_view calendarReadOnly = "https://www.googleapis.com/auth/calendar.readonly";

// Whether `scopes` (scopes separated by one or more spaces) holds the read-only calendar
// scope itself; a scope that merely begins with it does not count.
bool includesCalendarReadOnly(std::string_view scopes);

} // namespace GoogleScope
