#include "Moment.h"

#include <cmath>
#include <cstdio>

Moment Moment::now()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return sinceUnixEpoch(std::chrono::duration<double>(since).count());
}

bool Moment::isRepresentable(double seconds)
{
    return std::isfinite(seconds) && std::fabs(seconds) <= maximumMagnitude;
}

std::chrono::sys_seconds Moment::floorSeconds() const
{
    return std::chrono::sys_seconds(std::chrono::seconds(static_cast<long long>(std::floor(secondsSinceUnixEpoch()))));
}

std::string Moment::iso8601() const
{
    using namespace std::chrono;
    const auto whole = floorSeconds();
    const auto day = floor<days>(whole);
    const year_month_day date(day);
    const hh_mm_ss time(whole - day);
    char digits[48];
    std::snprintf(digits, sizeof digits, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    std::string text = digits;
    const double fraction = secondsSinceUnixEpoch() - static_cast<double>(whole.time_since_epoch().count());
    if (fraction > 0) {
        std::snprintf(digits, sizeof digits, "%.6f", fraction);
        std::string tail(digits + 1); // ".250000"
        while (tail.size() > 2 && tail.back() == '0')
            tail.pop_back();
        text += tail;
    }
    return text + "Z";
}
