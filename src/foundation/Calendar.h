#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Moment.h"

class ZoneRules;

// A half-open interval of time: from `start` up to, not including, `end`.
struct DateInterval {
    Moment start;
    Moment end;

    bool contains(Moment m) const { return start <= m && m < end; }
    double duration() const { return end - start; }
    bool operator==(const DateInterval&) const = default;
};

// The wall-clock reading of a moment in a calendar's zone. Seconds are whole seconds.
struct DateComponents {
    int year = 0;
    int month = 0;   // 1...12
    int day = 0;     // 1...31
    int hour = 0;    // 0...23
    int minute = 0;  // 0...59
    int second = 0;  // 0...59
    int weekday = 0; // 1 = Sunday ... 7 = Saturday
};

// The Gregorian calendar in one IANA time zone, with ISO 8601 weeks: weeks start on
// Monday and the first week of a year has at least four days, whatever the locale.
//
// Zone rules come from the system's compiled zone files (/usr/share/zoneinfo); beyond the
// last transition a file lists, the zone's daylight-saving rule goes on. Wall-clock times
// are turned into moments with one policy everywhere: a time that does not exist on a day
// (it falls in a daylight-saving gap) becomes the first moment after the gap, so 02:30 on
// a spring-forward day gives 03:00; a time that occurs twice gives the first occurrence.
class Calendar {
public:
    // The calendar of the process's current zone (TZ, else /etc/localtime, else UTC).
    static Calendar current();
    // The calendar of the zone named `zoneID`; an identifier that names no zone gives
    // the current zone.
    static Calendar inZone(std::string_view zoneID);
    // The same with the rules of the compiled zone files in `zoneFolder`, a folder laid out
    // like the system's; the current zone, when the folder lacks `zoneID`, also comes from
    // there (UTC when it lacks that too).
    static Calendar inZone(std::string_view zoneID, const std::filesystem::path& zoneFolder);

    // The identifier of the process's current zone: TZ, else the zone the system's setting
    // names, else "UTC". Read afresh on every call, so a change of the system's zone shows
    // in the next calendar made.
    static std::string currentZoneID();
    static bool isKnownZone(std::string_view zoneID);
    static bool isKnownZone(std::string_view zoneID, const std::filesystem::path& zoneFolder);

    const std::string& timeZoneID() const { return zoneID_; }
    // Offset of the zone from UTC at `m`, in seconds (east positive).
    int secondsFromGMT(Moment m) const;

    DateComponents components(Moment m) const;

    Moment startOfDay(Moment m) const;
    DateInterval dayInterval(Moment m) const;
    // The Monday-to-Monday week that contains `m`.
    DateInterval weekInterval(Moment m) const;
    bool isSameDay(Moment a, Moment b) const;
    bool isWeekend(Moment m) const;
    // ISO 8601 week number (1...53) of the week that contains `m`.
    int weekOfYear(Moment m) const;

    // Adds whole calendar days: the wall-clock time stays, the elapsed time follows the
    // zone's changes (never a multiple of 86,400 s across a daylight-saving change).
    Moment addingDays(int days, Moment m) const;
    // The moment of the wall-clock time hour:minute:second on the day that contains `day`.
    Moment settingTime(int hour, int minute, int second, Moment day) const;
    // The moment of a wall-clock date and time in this calendar's zone.
    Moment date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) const;

private:
    Calendar(const ZoneRules& rules, std::string zoneID) : rules_(&rules), zoneID_(std::move(zoneID)) {}
    static Calendar current(const std::filesystem::path& zoneFolder);

    const ZoneRules* rules_;
    std::string zoneID_;
};
