#include "Moment.h"

#include <cmath>
#include <cstdio>

#include <date/date.h>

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
    const auto whole = floorSeconds();
    std::string text = date::format("%FT%T", whole);
    const double fraction = secondsSinceUnixEpoch() - static_cast<double>(whole.time_since_epoch().count());
    if (fraction > 0) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%.6f", fraction);
        std::string tail(digits + 1); // ".250000"
        while (tail.size() > 2 && tail.back() == '0')
            tail.pop_back();
        text += tail;
    }
    return text + "Z";
}
