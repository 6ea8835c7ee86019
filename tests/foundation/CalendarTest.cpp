#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "Calendar.h"
#include "TestSupport.h"

using testing_support::local;
using testing_support::utc;

namespace {

struct DayLengthCase {
    const char* zone;
    int year, month, day;
    double hours;
};

class DayLength : public testing::TestWithParam<DayLengthCase> {};

TEST_P(DayLength, DayRunsFromLocalMidnightToTheNext)
{
    const auto& c = GetParam();
    const auto cal = Calendar::inZone(c.zone);
    const auto noon = cal.date(c.year, c.month, c.day, 12);
    const auto day = cal.dayInterval(noon);
    EXPECT_EQ(day.duration(), c.hours * 3600);
    EXPECT_EQ(cal.startOfDay(noon), day.start);
    EXPECT_TRUE(day.contains(noon));
    EXPECT_EQ(cal.startOfDay(day.end), day.end) << "the end is the next day's first instant";
}

INSTANTIATE_TEST_SUITE_P(Zones, DayLength,
                         testing::Values(DayLengthCase{"Europe/Berlin", 2026, 3, 10, 24},
                                         DayLengthCase{"Europe/Berlin", 2026, 3, 29, 23},
                                         DayLengthCase{"Europe/Berlin", 2026, 10, 25, 25},
                                         DayLengthCase{"Australia/Lord_Howe", 2026, 10, 4, 23.5},
                                         // Midnight repeats in Havana (01:00 falls back to 00:00)…
                                         DayLengthCase{"America/Havana", 2026, 11, 1, 25},
                                         // …and does not exist in Santiago (00:00 springs to 01:00).
                                         DayLengthCase{"America/Santiago", 2026, 9, 6, 23}),
                         [](const testing::TestParamInfo<DayLengthCase>& param) {
                             std::string name = std::string(param.param.zone) + "_" + std::to_string(param.param.month)
                                 + "_" + std::to_string(param.param.day);
                             for (auto& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(Calendar, RepeatedMidnightStartsTheDayAtItsFirstOccurrence)
{
    const auto cal = Calendar::inZone("America/Havana");
    // 00:30 after the clocks went back is 05:30 UTC; the day began at the first 00:00 (04:00 UTC).
    EXPECT_EQ(cal.startOfDay(utc(2026, 11, 1, 5, 30)), utc(2026, 11, 1, 4, 0));
}

TEST(Calendar, MissingMidnightStartsTheDayWhenTheClockResumes)
{
    const auto cal = Calendar::inZone("America/Santiago");
    EXPECT_EQ(cal.startOfDay(local("America/Santiago", 2026, 9, 6, 12)), utc(2026, 9, 6, 4, 0));
    EXPECT_EQ(cal.components(utc(2026, 9, 6, 4, 0)).hour, 1);
}

TEST(Calendar, WallClockTimesInGapsAndRepeats)
{
    const auto cal = Calendar::inZone("Europe/Berlin");
    struct Case {
        int month, day, hour, minute;
        Moment expected;
    } cases[] = {
        {3, 29, 2, 30, utc(2026, 3, 29, 1, 0)},   // in the gap: the next existing time, 03:00
        {3, 29, 3, 0, utc(2026, 3, 29, 1, 0)},
        {10, 25, 2, 30, utc(2026, 10, 25, 0, 30)}, // twice: the first occurrence (summer time)
        {10, 25, 7, 0, utc(2026, 10, 25, 6, 0)},
    };
    for (const auto& c : cases) {
        const auto day = cal.date(2026, c.month, c.day, 12);
        EXPECT_EQ(cal.settingTime(c.hour, c.minute, 0, day), c.expected) << c.month << "/" << c.day;
        EXPECT_EQ(cal.date(2026, c.month, c.day, c.hour, c.minute), c.expected);
    }
}

TEST(Calendar, AddingDaysKeepsTheWallClockAcrossDaylightSaving)
{
    const auto cal = Calendar::inZone("Europe/Berlin");
    const auto monday = cal.date(2026, 3, 23);
    const auto nextMonday = cal.addingDays(7, monday);
    EXPECT_EQ(nextMonday, cal.date(2026, 3, 30));
    EXPECT_EQ(nextMonday - monday, 7 * 86400.0 - 3600);
    EXPECT_EQ(cal.addingDays(-7, nextMonday), monday);
    // Fractions of a second survive.
    EXPECT_EQ(cal.addingDays(1, monday + 0.25) - cal.addingDays(1, monday), 0.25);
}

TEST(Calendar, WeeksStartOnMondayAcrossYearEnds)
{
    const auto cal = Calendar::inZone("Europe/Berlin");
    struct Case {
        int year, month, day;
        int mondayYear, mondayMonth, mondayDay;
        int week;
    } cases[] = {
        {2026, 12, 31, 2026, 12, 28, 53}, // Thursday: 2026 has 53 ISO weeks
        {2027, 1, 3, 2026, 12, 28, 53},   // the Sunday after still belongs to it
        {2027, 1, 4, 2027, 1, 4, 1},
        {2024, 12, 30, 2024, 12, 30, 1},  // a Monday in December opens week 1 of 2025
        {2021, 1, 3, 2020, 12, 28, 53},
        {2026, 3, 1, 2026, 2, 23, 9},
    };
    for (const auto& c : cases) {
        const auto m = cal.date(c.year, c.month, c.day, 15);
        const auto week = cal.weekInterval(m);
        EXPECT_EQ(week.start, cal.date(c.mondayYear, c.mondayMonth, c.mondayDay)) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(week.end, cal.addingDays(7, week.start));
        EXPECT_EQ(cal.weekOfYear(m), c.week) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(Calendar, ComponentsAndWeekdays)
{
    const auto cal = Calendar::inZone("Asia/Kolkata");
    const auto c = cal.components(utc(2026, 3, 5, 20, 45, 30) + 0.75);
    EXPECT_EQ(c.year, 2026);
    EXPECT_EQ(c.month, 3);
    EXPECT_EQ(c.day, 6);
    EXPECT_EQ(c.hour, 2);
    EXPECT_EQ(c.minute, 15);
    EXPECT_EQ(c.second, 30);
    EXPECT_EQ(c.weekday, 6); // Friday, counting Sunday as 1
    EXPECT_TRUE(cal.isWeekend(cal.date(2026, 3, 7)));
    EXPECT_TRUE(cal.isWeekend(cal.date(2026, 3, 8, 23, 59)));
    EXPECT_FALSE(cal.isWeekend(cal.date(2026, 3, 9)));
    EXPECT_TRUE(cal.isSameDay(cal.date(2026, 3, 6), cal.date(2026, 3, 6, 23, 59, 59)));
    EXPECT_FALSE(cal.isSameDay(cal.date(2026, 3, 6), cal.date(2026, 3, 7)));
    EXPECT_EQ(cal.secondsFromGMT(utc(2026, 1, 1)), 19800);
}

TEST(Calendar, MomentsBeforeTheReferenceDate)
{
    const auto cal = Calendar::inZone("UTC");
    const auto m = Moment::sinceReference(-0.5);
    EXPECT_EQ(cal.components(m).year, 2000);
    EXPECT_EQ(cal.components(m).second, 59);
    EXPECT_EQ(cal.startOfDay(m), utc(2000, 12, 31));
}

TEST(Calendar, UnknownZoneFallsBackToTheCurrentZone)
{
    EXPECT_FALSE(Calendar::isKnownZone("Mars/Olympus_Mons"));
    EXPECT_FALSE(Calendar::isKnownZone(""));
    EXPECT_EQ(Calendar::inZone("Mars/Olympus_Mons").timeZoneID(), Calendar::currentZoneID());
    EXPECT_EQ(Calendar::inZone("").timeZoneID(), Calendar::currentZoneID());
    EXPECT_EQ(Calendar::inZone("Europe/Berlin").timeZoneID(), "Europe/Berlin");
}

TEST(Calendar, CurrentZoneFollowsTZ)
{
    testing_support::ScopedEnv tz("TZ", std::string("Pacific/Chatham"));
    EXPECT_EQ(Calendar::currentZoneID(), "Pacific/Chatham");
    EXPECT_EQ(Calendar::current().timeZoneID(), "Pacific/Chatham");
    testing_support::ScopedEnv path("TZ", std::string(":/usr/share/zoneinfo/Asia/Tokyo"));
    EXPECT_EQ(Calendar::currentZoneID(), "Asia/Tokyo");
}

} // namespace
