#include "Calendar.h"

#include <cmath>
#include <cstdlib>

#include <date/tz.h>

using namespace std::chrono;

namespace {

const date::time_zone* locate(std::string_view zoneID)
{
    if (zoneID.empty())
        return nullptr;
    try {
        return date::locate_zone(zoneID);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The zone named by TZ ("Europe/Berlin", ":Europe/Berlin" or a path into zoneinfo).
std::string zoneFromEnvironment()
{
    const char* value = std::getenv("TZ");
    if (!value || !*value)
        return {};
    std::string_view id(value);
    if (id.front() == ':')
        id.remove_prefix(1);
    if (const auto at = id.find("zoneinfo/"); at != std::string_view::npos)
        id.remove_prefix(at + 9);
    return locate(id) ? std::string(id) : std::string();
}

// Turns a wall-clock time into a moment: gaps move forward to the end of the gap,
// repeated times take their first occurrence.
sys_seconds resolve(const date::time_zone* zone, date::local_seconds local)
{
    const auto info = zone->get_info(local);
    switch (info.result) {
    case date::local_info::nonexistent:
        return info.first.end;
    case date::local_info::ambiguous:
    case date::local_info::unique:
        break;
    }
    return sys_seconds(local.time_since_epoch() - info.first.offset);
}

Moment toMoment(sys_seconds s, double fraction = 0)
{
    return Moment::sinceUnixEpoch(static_cast<double>(s.time_since_epoch().count()) + fraction);
}

date::local_seconds localTime(const date::time_zone* zone, Moment m)
{
    return zone->to_local(m.floorSeconds());
}

date::local_days localDay(const date::time_zone* zone, Moment m)
{
    return floor<date::days>(localTime(zone, m));
}

} // namespace

std::string Calendar::currentZoneID()
{
    if (auto id = zoneFromEnvironment(); !id.empty())
        return id;
    try {
        return std::string(date::current_zone()->name());
    } catch (const std::exception&) {
        return "UTC";
    }
}

bool Calendar::isKnownZone(std::string_view zoneID)
{
    return locate(zoneID) != nullptr;
}

Calendar Calendar::current()
{
    auto id = currentZoneID();
    const auto* zone = locate(id);
    if (!zone) {
        id = "UTC";
        zone = locate(id);
    }
    return Calendar(zone, std::move(id));
}

Calendar Calendar::inZone(std::string_view zoneID)
{
    if (const auto* zone = locate(zoneID))
        return Calendar(zone, std::string(zoneID));
    return current();
}

int Calendar::secondsFromGMT(Moment m) const
{
    return static_cast<int>(zone_->get_info(m.floorSeconds()).offset.count());
}

DateComponents Calendar::components(Moment m) const
{
    const auto local = localTime(zone_, m);
    const auto day = floor<date::days>(local);
    const date::year_month_day ymd(day);
    const date::hh_mm_ss time(local - day);
    DateComponents c;
    c.year = static_cast<int>(ymd.year());
    c.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    c.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    c.hour = static_cast<int>(time.hours().count());
    c.minute = static_cast<int>(time.minutes().count());
    c.second = static_cast<int>(time.seconds().count());
    c.weekday = static_cast<int>(date::weekday(day).c_encoding()) + 1;
    return c;
}

Moment Calendar::startOfDay(Moment m) const
{
    return toMoment(resolve(zone_, localDay(zone_, m)));
}

DateInterval Calendar::dayInterval(Moment m) const
{
    const auto day = localDay(zone_, m);
    return {toMoment(resolve(zone_, day)), toMoment(resolve(zone_, day + date::days(1)))};
}

DateInterval Calendar::weekInterval(Moment m) const
{
    const auto day = localDay(zone_, m);
    const auto monday = day - date::days(date::weekday(day).iso_encoding() - 1);
    return {toMoment(resolve(zone_, monday)), toMoment(resolve(zone_, monday + date::days(7)))};
}

bool Calendar::isSameDay(Moment a, Moment b) const
{
    return localDay(zone_, a) == localDay(zone_, b);
}

bool Calendar::isWeekend(Moment m) const
{
    const date::weekday wd(localDay(zone_, m));
    return wd == date::Saturday || wd == date::Sunday;
}

int Calendar::weekOfYear(Moment m) const
{
    const auto day = localDay(zone_, m);
    // The ISO week-numbering year is that of the week's Thursday.
    const auto thursday = day + date::days(4 - static_cast<int>(date::weekday(day).iso_encoding()));
    const auto isoYear = date::year_month_day(thursday).year();
    const auto firstThursday = date::local_days(isoYear / date::January / 1)
        + date::days((11 - date::weekday(date::local_days(isoYear / date::January / 1)).iso_encoding()) % 7);
    return static_cast<int>((thursday - firstThursday).count() / 7) + 1;
}

Moment Calendar::addingDays(int days, Moment m) const
{
    const auto local = localTime(zone_, m);
    const double fraction = m.secondsSinceUnixEpoch() - std::floor(m.secondsSinceUnixEpoch());
    return toMoment(resolve(zone_, local + date::days(days)), fraction);
}

Moment Calendar::settingTime(int hour, int minute, int second, Moment day) const
{
    const auto local = localDay(zone_, day) + hours(hour) + minutes(minute) + seconds(second);
    return toMoment(resolve(zone_, local));
}

Moment Calendar::date(int year, int month, int day, int hour, int minute, int second) const
{
    const date::year_month_day ymd{date::year(year), date::month(static_cast<unsigned>(month)),
                                   date::day(static_cast<unsigned>(day))};
    const auto local = date::local_days(ymd) + hours(hour) + minutes(minute) + seconds(second);
    return toMoment(resolve(zone_, local));
}
