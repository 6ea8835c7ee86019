#pragma once

#include <string>
#include <string_view>

#include "Calendar.h"
#include "Moment.h"

// Date texts with fixed ICU patterns ("HH:mm", "EEEE, MMMM d", "yyyy/MM/dd"…), read in
// the zone of a calendar.
namespace DateFormat {

// The locale that fixes every text to Gregorian English with ASCII digits; for texts
// that are addresses or file data, never for what the user reads.
inline constexpr std::string_view posixLocale = "en_US_POSIX";

// Formats `m` with `pattern` in the zone of `calendar`. `localeID` empty means the
// user's locale (LC_ALL, LC_TIME, LANG), whose month and weekday names, digits and
// calendar system then apply.
std::string format(Moment m, std::string_view pattern, const Calendar& calendar,
                   std::string_view localeID = {});

} // namespace DateFormat
