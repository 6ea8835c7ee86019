#include <gtest/gtest.h>

#include "AgendaSnapshot.h"
#include "TestSupport.h"

namespace {

struct Expected {
    const char* id;
    const char* title;
    int weekday; // 0 = Monday
    int startHour, startMinute, endHour, endMinute;
    const char* color;
};

constexpr Expected week[] = {
    {"sample-0-1", "Product catch-up", 0, 13, 30, 14, 0, "#039BE5"},
    {"sample-0-2", "Design review", 0, 14, 30, 15, 30, "#8E24AA"},
    {"sample-0-3", "Time to focus", 0, 16, 0, 17, 0, "#33B679"},
    {"sample-1-1", "Product catch-up", 1, 13, 30, 14, 0, "#039BE5"},
    {"sample-1-2", "Design review", 1, 14, 30, 15, 30, "#8E24AA"},
    {"sample-1-3", "Time to focus", 1, 16, 0, 17, 0, "#33B679"},
    {"sample-2-1", "Product catch-up", 2, 13, 30, 14, 0, "#039BE5"},
    {"sample-2-2", "Design review", 2, 14, 30, 15, 30, "#8E24AA"},
    {"sample-2-3", "Time to focus", 2, 16, 0, 17, 0, "#33B679"},
    {"sample-overlap", "Launch checklist", 2, 14, 45, 15, 15, "#D50000"},
    {"sample-3-1", "Product catch-up", 3, 13, 30, 14, 0, "#039BE5"},
    {"sample-3-2", "Design review", 3, 14, 30, 15, 30, "#8E24AA"},
    {"sample-3-3", "Time to focus", 3, 16, 0, 17, 0, "#33B679"},
    {"sample-4-1", "Product catch-up", 4, 13, 30, 14, 0, "#039BE5"},
    {"sample-4-2", "Design review", 4, 14, 30, 15, 30, "#8E24AA"},
    {"sample-4-3", "Time to focus", 4, 16, 0, 17, 0, "#33B679"},
    {"sample-weekend-5", "Time outside", 5, 13, 30, 14, 30, "#F6BF26"},
    {"sample-weekend-6", "Time outside", 6, 13, 30, 14, 30, "#F6BF26"},
};

// The sample week is built in the process's current zone; the tests run under several.
TEST(SampleWeek, EighteenFixedEventsOfTheWeek)
{
    const auto cal = Calendar::current();
    const auto monday = cal.date(2026, 3, 2);
    for (const auto at : {cal.date(2026, 3, 2), cal.date(2026, 3, 4, 9, 15), cal.date(2026, 3, 8, 21, 45) + 0.5}) {
        const auto s = AgendaSnapshot::sample(at);
        EXPECT_EQ(s.fetchedAt, at);
        EXPECT_EQ(s.timeZoneID, cal.timeZoneID());
        EXPECT_TRUE(s.connected);
        EXPECT_EQ(s.source, "sample");
        EXPECT_TRUE(s.status.empty());
        EXPECT_FALSE(s.coverageStart || s.coverageEnd || s.calendarID || s.accountID || s.calendarName);
        ASSERT_EQ(s.events.size(), std::size(week));
        for (std::size_t i = 0; i < std::size(week); ++i) {
            const auto& e = s.events[i];
            const auto& x = week[i];
            const auto day = cal.addingDays(x.weekday, monday);
            EXPECT_EQ(e.id, x.id);
            EXPECT_EQ(e.title, x.title);
            EXPECT_EQ(e.start, cal.settingTime(x.startHour, x.startMinute, 0, day)) << x.id;
            EXPECT_EQ(e.end, cal.settingTime(x.endHour, x.endMinute, 0, day)) << x.id;
            EXPECT_EQ(e.colorHex, x.color);
            EXPECT_FALSE(e.allDay);
            EXPECT_FALSE(e.url || e.joinURL || e.colorLabel || e.colorID || e.labelID || e.responseStatus);
        }
    }
}

TEST(SampleWeek, WednesdayOverlapsAndEveryDayIsCovered)
{
    const auto cal = Calendar::current();
    const auto s = AgendaSnapshot::sample(cal.date(2026, 3, 4, 12));
    const auto wednesday = s.dayEvents(cal.date(2026, 3, 4, 12));
    ASSERT_EQ(wednesday.size(), 4u);
    EXPECT_EQ(wednesday[2].id, "sample-overlap"); // 14:45 sorts between 14:30 and 16:00
    EXPECT_TRUE(s.covers(cal.date(2030, 1, 1)));
}

TEST(SampleWeek, OffsetsAreElapsedSecondsFromHalfPastOne)
{
    // On a day whose 13:30 is ordinary the offsets read as wall-clock times; in a zone
    // whose clocks change in the afternoon they stay elapsed seconds.
    testing_support::ScopedEnv tz("TZ", std::string("Europe/Berlin"));
    const auto s = AgendaSnapshot::sample(testing_support::local("Europe/Berlin", 2026, 3, 25, 12));
    for (const auto& e : s.events)
        EXPECT_GT(e.end - e.start, 0) << e.id;
    EXPECT_EQ(s.timeZoneID, "Europe/Berlin");
    EXPECT_EQ(s.events.back().start, testing_support::local("Europe/Berlin", 2026, 3, 29, 13, 30));
}

} // namespace
