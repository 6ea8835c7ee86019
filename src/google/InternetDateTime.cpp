/*
 * Parses the Calendar API's date and time texts with a cursor `at` that each helper advances past
 * what it reads. A date-time is read field by field: date, "T", time, seconds, fraction and
 * offset. The whole text must be consumed, and the instant is computed as UTC seconds since the
 * Unix epoch. A plain date is turned into local midnight by the given calendar. Every result must
 * also pass Moment's range check.
 */
#include "InternetDateTime.h"

#include <chrono>
#include <cmath>

namespace {

// Reads exactly `count` ASCII digits at `at`, advancing past them.
std::optional<int> digits(std::string_view text, std::size_t& at, std::size_t count)
{
    // A text too short for the field gives nothing before any digit is read.
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return std::nullopt;
        // At most four digits are read, so the value stays below 10000.
        value = value * 10 + (c - '0');
    }
    at += count;
    return value;
}

bool literal(std::string_view text, std::size_t& at, char c)
{
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

// "yyyy-MM-dd" at `at`, checked against the calendar (no 30 February).
std::optional<std::chrono::year_month_day> fullDate(std::string_view text, std::size_t& at)
{
    const auto year = digits(text, at, 4);
    if (!year || !literal(text, at, '-'))
        return std::nullopt;
    const auto month = digits(text, at, 2);
    if (!month || !literal(text, at, '-'))
        return std::nullopt;
    const auto day = digits(text, at, 2);
    if (!day)
        return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                          std::chrono::day(static_cast<unsigned>(*day))};
    // ok() rejects month 13, 31 April and 29 February outside leap years: "2025-02-29" fails,
    // "2024-02-29" passes.
    if (!ymd.ok())
        return std::nullopt;
    return ymd;
}

// ".250" and the like; none at all is fine.
std::optional<double> fraction(std::string_view text, std::size_t& at)
{
    if (at >= text.size() || text[at] != '.')
        return 0.0;
    ++at;
    const std::size_t first = at;
    double value = 0;
    double scale = 0.1;
    // Any number of digits is accepted, each worth a tenth of the one before: ".250" gives 0.2 +
    // 0.05 + 0 = 0.25.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value += (text[at] - '0') * scale;
        scale /= 10;
        ++at;
    }
    // A lone "." with no digits after it is refused.
    if (at == first)
        return std::nullopt;
    return value;
}

// "hh:mm" (00:00 to 23:59): seconds since midnight.
std::optional<int> hoursAndMinutes(std::string_view text, std::size_t& at)
{
    const auto hours = digits(text, at, 2);
    // Hour 24 is refused, so "24:00" is not accepted as the end of a day.
    if (!hours || *hours > 23 || !literal(text, at, ':'))
        return std::nullopt;
    const auto minutes = digits(text, at, 2);
    if (!minutes || *minutes > 59)
        return std::nullopt;
    return *hours * 3600 + *minutes * 60;
}

// "Z" or "+hh:mm" / "-hh:mm": seconds east of UTC.
std::optional<int> offset(std::string_view text, std::size_t& at)
{
    // Only an uppercase "Z" counts as UTC.
    if (literal(text, at, 'Z'))
        return 0;
    if (at >= text.size() || (text[at] != '+' && text[at] != '-'))
        return std::nullopt;
    const int sign = text[at] == '-' ? -1 : 1;
    ++at;
    const auto seconds = hoursAndMinutes(text, at);
    if (!seconds)
        return std::nullopt;
    // For example, "-05:30" gives -19800.
    return sign * *seconds;
}

std::optional<Moment> representable(double secondsSinceUnixEpoch)
{
    const Moment m = Moment::sinceUnixEpoch(secondsSinceUnixEpoch);
    if (!Moment::isRepresentable(m.secondsSinceReference()))
        return std::nullopt;
    return m;
}

} // namespace

std::optional<Moment> InternetDateTime::parse(std::string_view text)
{
    std::size_t at = 0;
    const auto ymd = fullDate(text, at);
    if (!ymd || !literal(text, at, 'T'))
        return std::nullopt;
    const auto time = hoursAndMinutes(text, at);
    if (!time || !literal(text, at, ':'))
        return std::nullopt;
    const auto second = digits(text, at, 2);
    // A leap second, 60, is refused.
    if (!second || *second > 59)
        return std::nullopt;
    const auto fractional = fraction(text, at);
    // The offset is read only after a valid fraction, so a bad fraction leaves `east` empty and
    // the parse fails.
    const auto east = fractional ? offset(text, at) : std::nullopt;
    // Any text after the offset makes the whole date-time invalid.
    if (!east || at != text.size())
        return std::nullopt;
    const auto days = std::chrono::sys_days(*ymd).time_since_epoch().count();
    // Subtracting the offset turns local time into UTC: "09:00:00+01:00" gives 32400 - 3600 =
    // 28800 seconds into the day, that is 08:00 UTC.
    const double seconds = static_cast<double>(days) * 86400.0 + *time + *second - *east;
    return representable(seconds + *fractional);
}

std::optional<Moment> InternetDateTime::parseDate(std::string_view text, const Calendar& calendar)
{
    std::size_t at = 0;
    const auto ymd = fullDate(text, at);
    if (!ymd || at != text.size())
        return std::nullopt;
    // Far-away years are refused before the zone rules are asked about them.
    const auto days = std::chrono::sys_days(*ymd).time_since_epoch().count();
    // The same date taken as UTC midnight must already be in range.
    if (!representable(static_cast<double>(days) * 86400.0))
        return std::nullopt;
    const Moment midnight = calendar.date(static_cast<int>(ymd->year()), static_cast<int>(static_cast<unsigned>(ymd->month())),
                                          static_cast<int>(static_cast<unsigned>(ymd->day())));
    // Checked again, because the zone's offset can move the midnight past the range limit.
    return representable(midnight.secondsSinceUnixEpoch());
}

std::string InternetDateTime::format(Moment m)
{
    // floor rounds toward earlier times, including before the epoch: -0.5 seconds becomes -1, not
    // 0.
    return Moment::sinceUnixEpoch(std::floor(m.secondsSinceUnixEpoch())).iso8601();
}
