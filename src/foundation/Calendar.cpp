#include "Calendar.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <absl/time/civil_time.h>
#include <absl/time/time.h>

#include "SystemZone.h"
#include "ZoneRules.h"

namespace {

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
    return Calendar::isKnownZone(id) ? std::string(id) : std::string();
}

absl::Time instantOf(Moment m)
{
    return absl::FromUnixSeconds(m.floorSeconds().time_since_epoch().count());
}

Moment toMoment(absl::Time t, double fraction = 0)
{
    return Moment::sinceUnixEpoch(static_cast<double>(absl::ToUnixSeconds(t)) + fraction);
}

absl::CivilSecond localTime(const ZoneRules* rules, Moment m)
{
    return rules->zone().At(instantOf(m)).cs;
}

absl::CivilDay localDay(const ZoneRules* rules, Moment m)
{
    return absl::CivilDay(localTime(rules, m));
}

// Turns a wall-clock time into a moment: gaps move forward to the end of the gap,
// repeated times take their first occurrence.
Moment resolve(const ZoneRules* rules, absl::CivilSecond local, double fraction = 0)
{
    const auto info = rules->zone().At(local);
    return toMoment(info.kind == absl::TimeZone::TimeInfo::SKIPPED ? info.trans : info.pre, fraction);
}

// Days since Monday: 0 for Monday ... 6 for Sunday.
int daysSinceMonday(absl::CivilDay day)
{
    return static_cast<int>(absl::GetWeekday(day));
}

} // namespace

std::string Calendar::currentZoneID()
{
    if (auto id = zoneFromEnvironment(); !id.empty())
        return id;
    if (auto id = SystemZone::identifier(SystemZone::settingFile()); isKnownZone(id))
        return id;
    return "UTC";
}

bool Calendar::isKnownZone(std::string_view zoneID)
{
    return isKnownZone(zoneID, SystemZone::folder());
}

bool Calendar::isKnownZone(std::string_view zoneID, const std::filesystem::path& zoneFolder)
{
    return ZoneRules::load(zoneFolder, zoneID) != nullptr;
}

Calendar Calendar::current()
{
    return current(SystemZone::folder());
}

Calendar Calendar::current(const std::filesystem::path& zoneFolder)
{
    std::string id = currentZoneID();
    if (const auto* rules = ZoneRules::load(zoneFolder, id))
        return Calendar(*rules, std::move(id));
    if (const auto* rules = ZoneRules::load(zoneFolder, "UTC"))
        return Calendar(*rules, "UTC");
    return Calendar(ZoneRules::utc(), "UTC");
}

Calendar Calendar::inZone(std::string_view zoneID)
{
    return inZone(zoneID, SystemZone::folder());
}

Calendar Calendar::inZone(std::string_view zoneID, const std::filesystem::path& zoneFolder)
{
    if (const auto* rules = ZoneRules::load(zoneFolder, zoneID))
        return Calendar(*rules, std::string(zoneID));
    return current(zoneFolder);
}

int Calendar::secondsFromGMT(Moment m) const
{
    return rules_->zone().At(instantOf(m)).offset;
}

DateComponents Calendar::components(Moment m) const
{
    const auto local = localTime(rules_, m);
    DateComponents c;
    c.year = static_cast<int>(local.year());
    c.month = local.month();
    c.day = local.day();
    c.hour = local.hour();
    c.minute = local.minute();
    c.second = local.second();
    // Sunday is 1: Monday, 0 days after Monday, is 2.
    c.weekday = (daysSinceMonday(absl::CivilDay(local)) + 1) % 7 + 1;
    return c;
}

Moment Calendar::startOfDay(Moment m) const
{
    return resolve(rules_, absl::CivilSecond(localDay(rules_, m)));
}

DateInterval Calendar::dayInterval(Moment m) const
{
    const auto day = localDay(rules_, m);
    return {resolve(rules_, absl::CivilSecond(day)), resolve(rules_, absl::CivilSecond(day + 1))};
}

DateInterval Calendar::weekInterval(Moment m) const
{
    const auto day = localDay(rules_, m);
    const auto monday = day - daysSinceMonday(day);
    return {resolve(rules_, absl::CivilSecond(monday)), resolve(rules_, absl::CivilSecond(monday + 7))};
}

bool Calendar::isSameDay(Moment a, Moment b) const
{
    return localDay(rules_, a) == localDay(rules_, b);
}

bool Calendar::isWeekend(Moment m) const
{
    return daysSinceMonday(localDay(rules_, m)) >= 5;
}

int Calendar::weekOfYear(Moment m) const
{
    const auto day = localDay(rules_, m);
    // The ISO week-numbering year is that of the week's Thursday, and its weeks are
    // counted from its first Thursday: the week's number is the Thursday's.
    const auto thursday = day + (3 - daysSinceMonday(day));
    return (absl::GetYearDay(thursday) - 1) / 7 + 1;
}

Moment Calendar::addingDays(int days, Moment m) const
{
    const auto local = localTime(rules_, m);
    const double fraction = m.secondsSinceUnixEpoch() - std::floor(m.secondsSinceUnixEpoch());
    const absl::CivilSecond moved(local.year(), local.month(), local.day() + days, local.hour(), local.minute(),
                                  local.second());
    return resolve(rules_, moved, fraction);
}

Moment Calendar::settingTime(int hour, int minute, int second, Moment day) const
{
    const auto local = localDay(rules_, day);
    return resolve(rules_, absl::CivilSecond(local.year(), local.month(), local.day(), hour, minute, second));
}

Moment Calendar::date(int year, int month, int day, int hour, int minute, int second) const
{
    return resolve(rules_, absl::CivilSecond(year, month, day, hour, minute, second));
}
