#include <gtest/gtest.h>

#include "AgendaSchedule.h"
#include "TestSupport.h"

using testing_support::local;
using testing_support::utc;

namespace {

TEST(SyncIsDue, AfterTheMostRecentSevenOClock)
{
    const auto cal = Calendar::inZone("Europe/Berlin");
    const auto t = [&](int day, int h, int m = 0, int s = 0) { return cal.date(2026, 3, day, h, m, s); };
    // 10 March 2026 is a Tuesday.
    struct Case {
        const char* why;
        std::optional<Moment> last;
        Moment now;
        bool due;
    } cases[] = {
        {"never synced", std::nullopt, t(10, 12), true},
        {"before 07:00, last at yesterday's 07:00", t(9, 7), t(10, 6, 59, 59), false},
        {"before 07:00, last just before yesterday's 07:00", t(9, 6, 59, 59), t(10, 6, 59, 59), true},
        {"at 07:00, last a second before", t(10, 6, 59, 59), t(10, 7), true},
        {"at 07:00, last exactly then", t(10, 7), t(10, 7), false},
        {"just after midnight, last yesterday noon", t(9, 12), t(10, 0, 0, 1), false},
        {"just after midnight, last the day before at 08:00", t(8, 8), t(10, 0, 0, 1), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AgendaSchedule::syncIsDue(c.last, c.now, cal), c.due) << c.why;
}

TEST(SyncIsDue, YesterdaysSevenOClockIsOneCalendarDayEarlier)
{
    const auto cal = Calendar::inZone("Europe/Berlin");
    // The Monday after the spring change: yesterday's 07:00 lies 23 hours before today's
    // 07:00 would, and 25 hours before 06:00 today.
    const auto now = cal.date(2026, 3, 30, 6);
    EXPECT_FALSE(AgendaSchedule::syncIsDue(cal.date(2026, 3, 29, 7), now, cal));
    EXPECT_TRUE(AgendaSchedule::syncIsDue(cal.date(2026, 3, 29, 6, 59, 59), now, cal));
    EXPECT_TRUE(AgendaSchedule::syncIsDue(now - 24 * 3600.0, now, cal)) << "24 hours back is 05:00 yesterday";
}

TEST(SyncIsDue, RefreshTimeAfterAClockJumpIsTheFirstExistingMoment)
{
    // On 7 October 2018 Casey Station's clocks jumped from 04:00 to 07:00: the refresh
    // time that day is the jump itself.
    const auto cal = Calendar::inZone("Antarctica/Casey");
    const auto jump = utc(2018, 10, 6, 20, 0);
    const auto now = jump + 60;
    EXPECT_FALSE(AgendaSchedule::syncIsDue(jump, now, cal));
    EXPECT_TRUE(AgendaSchedule::syncIsDue(jump - 1, now, cal));
}

TEST(TimelineDates, QuartersForFourHours)
{
    AgendaSnapshot s;
    s.timeZoneID = "Europe/Berlin";
    const auto now = local("Europe/Berlin", 2026, 3, 10, 10);
    const auto dates = AgendaSchedule::timelineDates(s, now);
    ASSERT_EQ(dates.size(), 17u);
    for (std::size_t i = 0; i < dates.size(); ++i)
        EXPECT_EQ(dates[i], now + 900.0 * static_cast<double>(i));
}

TEST(TimelineDates, NextLocalMidnightInsideTheWindow)
{
    AgendaSnapshot s;
    s.timeZoneID = "Europe/Berlin";
    const auto z = [](int day, int h, int m) { return local("Europe/Berlin", 2026, 3, day, h, m); };
    auto dates = AgendaSchedule::timelineDates(s, z(10, 22, 40));
    ASSERT_EQ(dates.size(), 18u);
    EXPECT_EQ(dates[5], z(10, 23, 55));
    EXPECT_EQ(dates[6], z(11, 0, 0));
    EXPECT_EQ(dates[7], z(11, 0, 10));
    EXPECT_EQ(AgendaSchedule::timelineDates(s, z(10, 22, 30)).size(), 17u);

    // The midnight of the snapshot's zone, whatever the process's zone, and on a 23-hour day.
    s.timeZoneID = "Asia/Tokyo";
    dates = AgendaSchedule::timelineDates(s, local("Asia/Tokyo", 2026, 3, 10, 22, 40));
    EXPECT_NE(std::find(dates.begin(), dates.end(), local("Asia/Tokyo", 2026, 3, 11, 0, 0)), dates.end());
    s.timeZoneID = "America/New_York";
    dates = AgendaSchedule::timelineDates(s, local("America/New_York", 2026, 3, 8, 22, 40));
    EXPECT_NE(std::find(dates.begin(), dates.end(), local("America/New_York", 2026, 3, 9, 0, 0)), dates.end());
    EXPECT_EQ(dates.size(), 18u);
}

TEST(TimelineDates, EventBoundariesStrictlyInsideTheWindow)
{
    AgendaSnapshot s;
    s.timeZoneID = "UTC";
    const auto now = utc(2026, 3, 10, 10);
    const auto e = [](Moment start, Moment end) {
        AgendaEvent event;
        event.id = "e";
        event.start = start;
        event.end = end;
        return event;
    };
    s.events = {
        e(utc(2026, 3, 10, 9), utc(2026, 3, 10, 10, 30)),      // only its end
        e(now, now + 14400),                                   // neither: at now and at the horizon
        e(now + 900, now + 1000.5),                            // a step, listed once; and a fraction
        e(now + 1000.5, now + 2000),                           // shares a boundary
        e(utc(2026, 3, 17, 10), utc(2026, 3, 17, 11)),         // next week
    };
    const auto dates = AgendaSchedule::timelineDates(s, now);
    EXPECT_EQ(dates.front(), now);
    EXPECT_EQ(dates.back(), now + 14400);
    // 10:30 and now + 900 fall on steps; only now + 1000.5 and now + 2000 are new.
    EXPECT_EQ(dates.size(), 19u);
    EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
    EXPECT_EQ(std::adjacent_find(dates.begin(), dates.end()), dates.end());
    EXPECT_NE(std::find(dates.begin(), dates.end(), now + 1000.5), dates.end());
    EXPECT_NE(std::find(dates.begin(), dates.end(), now + 2000), dates.end());
}

} // namespace
