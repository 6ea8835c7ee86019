#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Calendar.h"
#include "Moment.h"

// The date and time texts of the Calendar API.
namespace InternetDateTime {

// An RFC 3339 date-time: "2026-03-02T09:00:00+01:00", "2026-03-02T08:00:00Z", with or
// without fractional seconds ("09:00:00.250+01:00"). The zone designator is required;
// fields out of range, a missing zone and instants too far from today to be stored give
// nothing.
std::optional<Moment> parse(std::string_view text);

// A date "yyyy-MM-dd" (exactly four, two and two digits): the midnight that begins that
// day in the zone of `calendar`. When that midnight does not exist (the clocks jump over
// it) the day begins at the first moment after the gap; when it occurs twice, at the first.
std::optional<Moment> parseDate(std::string_view text, const Calendar& calendar);

// `m` in UTC without fractional seconds ("2026-03-01T23:00:00Z"), rounded down to the
// whole second.
std::string format(Moment m);

} // namespace InternetDateTime
