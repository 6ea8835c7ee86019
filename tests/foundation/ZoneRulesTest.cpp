// Zone rules from compiled zone files, "fat" and "slim" alike: every year follows the
// zone's rule, also after the last transition that a file lists. A fat file lists
// transitions up to 2037; a slim one (zic's default since 2020) lists Berlin's only up to
// 1996 and leaves every later year to the rule string at the file's end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "Calendar.h"
#include "SystemZone.h"
#include "TestSupport.h"

using testing_support::utc;

namespace {

// A folder of zone files that the system's zic compiles from the system's zone source.
class CompiledZones {
public:
    explicit CompiledZones(const std::string& bloat)
    {
        const std::filesystem::path source = SystemZone::folder() / "tzdata.zi";
        for (const char* zic : {"/usr/sbin/zic", "/usr/bin/zic", "/sbin/zic"}) {
            if (!std::filesystem::exists(zic))
                continue;
            const std::string command = std::string(zic) + " -b " + bloat + " -d '" + dir_.path().string() + "' '" +
                source.string() + "'";
            compiled_ = std::system(command.c_str()) == 0;
            break;
        }
    }

    bool compiled() const { return compiled_; }
    const std::filesystem::path& folder() const { return dir_.path(); }

private:
    testing_support::TempDir dir_;
    bool compiled_ = false;
};

const CompiledZones& zones(const std::string& bloat)
{
    static const CompiledZones fat("fat");
    static const CompiledZones slim("slim");
    return bloat == "fat" ? fat : slim;
}

// Where the rules come from: the system's folder, or a folder compiled fat or slim.
using MakeCalendar = std::function<Calendar(const char* zone)>;

struct Source {
    const char* name;
    std::function<MakeCalendar()> make;
};

MakeCalendar compiled(const std::string& bloat)
{
    const CompiledZones& folder = zones(bloat);
    EXPECT_TRUE(folder.compiled()) << "zic -b " << bloat << " did not compile " << SystemZone::folder() / "tzdata.zi";
    return [path = folder.folder()](const char* zone) { return Calendar::inZone(zone, path); };
}

class ZoneRules : public testing::TestWithParam<Source> {
protected:
    Calendar calendar(const char* zone) const { return make_(zone); }

    MakeCalendar make_ = GetParam().make();
};

TEST_P(ZoneRules, EveryYearFollowsTheZonesRule)
{
    struct Case {
        const char* zone;
        Moment at;
        int hour, minute;
        int offset;
    } cases[] = {
        {"Europe/Berlin", utc(2026, 1, 15, 12), 13, 0, 3600},
        {"Europe/Berlin", utc(2026, 7, 1, 12), 14, 0, 7200},
        {"Europe/Berlin", utc(2038, 1, 15, 12), 13, 0, 3600},
        {"Europe/Berlin", utc(2038, 7, 1, 12), 14, 0, 7200},
        {"Europe/Berlin", utc(2100, 7, 1, 12), 14, 0, 7200},
        {"America/New_York", utc(2040, 1, 15, 12), 7, 0, -18000},
        {"America/New_York", utc(2040, 7, 1, 12), 8, 0, -14400},
        // Half an hour of summer time, in the southern summer.
        {"Australia/Lord_Howe", utc(2040, 1, 15, 12), 23, 0, 39600},
        {"Australia/Lord_Howe", utc(2040, 7, 1, 12), 22, 30, 37800},
        {"Australia/Sydney", utc(2040, 1, 15, 12), 23, 0, 39600},
        {"Australia/Sydney", utc(2040, 7, 1, 12), 22, 0, 36000},
        {"America/Santiago", utc(2040, 1, 15, 12), 9, 0, -10800},
        {"America/Santiago", utc(2040, 7, 1, 12), 8, 0, -14400},
    };
    for (const auto& c : cases) {
        const auto cal = calendar(c.zone);
        ASSERT_EQ(cal.timeZoneID(), c.zone);
        const auto local = cal.components(c.at);
        EXPECT_EQ(local.hour * 60 + local.minute, c.hour * 60 + c.minute) << c.zone << " at " << c.at.iso8601();
        EXPECT_EQ(cal.secondsFromGMT(c.at), c.offset) << c.zone << " at " << c.at.iso8601();
    }
}

TEST_P(ZoneRules, DaysAndWallClockTimesFollowTheRuleAcrossItsChanges)
{
    struct Day {
        const char* zone;
        int year, month, day;
        double hours;
    } days[] = {
        {"Europe/Berlin", 2026, 3, 29, 23},     {"Europe/Berlin", 2026, 10, 25, 25},
        {"Europe/Berlin", 2040, 3, 25, 23},     {"Europe/Berlin", 2040, 10, 28, 25},
        {"America/New_York", 2040, 3, 11, 23},  {"America/New_York", 2040, 11, 4, 25},
        {"Australia/Lord_Howe", 2040, 4, 1, 24.5}, {"Australia/Lord_Howe", 2040, 10, 7, 23.5},
        // Santiago changes at midnight: it repeats in April and is missing in September.
        {"America/Santiago", 2040, 4, 7, 25},   {"America/Santiago", 2040, 9, 2, 23},
    };
    for (const auto& d : days) {
        const auto cal = calendar(d.zone);
        const auto noon = cal.date(d.year, d.month, d.day, 12);
        EXPECT_EQ(cal.dayInterval(noon).duration(), d.hours * 3600) << d.zone << " " << d.month << "/" << d.day;
    }
    const auto berlin = calendar("Europe/Berlin");
    EXPECT_EQ(berlin.date(2040, 3, 25, 2, 30), utc(2040, 3, 25, 1, 0)) << "in the gap: the first moment after it";
    EXPECT_EQ(berlin.date(2040, 10, 28, 2, 30), utc(2040, 10, 28, 0, 30)) << "twice: the first occurrence";
    EXPECT_EQ(calendar("America/Santiago").startOfDay(utc(2040, 9, 2, 16)), utc(2040, 9, 2, 4, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ZoneRules,
    testing::Values(Source{"system", [] { return MakeCalendar([](const char* zone) { return Calendar::inZone(zone); }); }},
                    Source{"fat", [] { return compiled("fat"); }}, Source{"slim", [] { return compiled("slim"); }}),
    [](const testing::TestParamInfo<Source>& param) { return std::string(param.param.name); });

TEST(ZoneFolder, OnlyZoneFilesInsideTheFolderAreZones)
{
    testing_support::TempDir dir;
    const auto& folder = zones("slim").folder();
    EXPECT_TRUE(Calendar::isKnownZone("Europe/Berlin", folder));
    EXPECT_TRUE(Calendar::isKnownZone("Etc/GMT+5", folder));
    for (const char* name : {"", "../slim/Europe/Berlin", "Europe/../Europe/Berlin", "./Europe/Berlin",
                             "Europe//Berlin", "Europe/Berlin/", "/usr/share/zoneinfo/Europe/Berlin",
                             "file:/usr/share/zoneinfo/Europe/Berlin", "Europe", "Nowhere/Zone"})
        EXPECT_FALSE(Calendar::isKnownZone(name, folder)) << '"' << name << '"';
    // A file of the system's zone folder that holds no zone rules.
    EXPECT_FALSE(Calendar::isKnownZone("tzdata.zi"));

    // A pipe where a zone file would be is no zone, and reading it never blocks.
    testing_support::makePipe(dir.path() / "Pipe");
    const Calendar cal = testing_support::returnsWithoutBlocking(dir.path() / "Pipe", [&] {
        return Calendar::inZone("Pipe", dir.path());
    });
    // The folder holds neither the zone nor the current zone nor UTC: the built-in UTC.
    EXPECT_EQ(cal.timeZoneID(), "UTC");
    EXPECT_EQ(cal.secondsFromGMT(utc(2026, 7, 1)), 0);
}

TEST(ZoneFolder, AZoneTheFolderLacksGivesTheCurrentZoneFromThatFolder)
{
    testing_support::ScopedEnv tz("TZ", std::string("Australia/Lord_Howe"));
    const auto cal = Calendar::inZone("Mars/Olympus_Mons", zones("slim").folder());
    EXPECT_EQ(cal.timeZoneID(), "Australia/Lord_Howe");
    EXPECT_EQ(cal.secondsFromGMT(utc(2040, 7, 1, 12)), 37800);
}

} // namespace
