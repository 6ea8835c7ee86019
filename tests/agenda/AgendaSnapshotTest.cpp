#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "AgendaSnapshot.h"
#include "SharedSnapshot.h"
#include "TestSupport.h"

using testing_support::local;
using testing_support::utc;

namespace {

constexpr const char* zone = "Europe/Berlin";

AgendaEvent event(const char* id, Moment start, Moment end, bool allDay = false)
{
    AgendaEvent e;
    e.id = id;
    e.title = id;
    e.start = start;
    e.end = end;
    e.allDay = allDay;
    return e;
}

Moment at(int day, int hour, int minute = 0)
{
    return local(zone, 2026, 3, day, hour, minute);
}

AgendaSnapshot snapshotOf(std::vector<AgendaEvent> events)
{
    AgendaSnapshot s;
    s.timeZoneID = zone;
    s.connected = true;
    s.events = std::move(events);
    return s;
}

std::vector<std::string> ids(const std::vector<AgendaEvent>& events)
{
    std::vector<std::string> out;
    for (const auto& e : events)
        out.push_back(e.id);
    return out;
}

using Ids = std::vector<std::string>;

TEST(AgendaSnapshotRemaining, KeepsTodaysEventsThatHaveNotEnded)
{
    const auto s = snapshotOf({
        event("ended-at-ten", at(4, 9), at(4, 10)),
        event("running", at(4, 9, 30), at(4, 10, 30)),
        event("from-yesterday", at(3, 22), at(4, 11)),
        event("tomorrow", at(5, 0), at(5, 1)),
        event("all-day", at(4, 0), at(5, 0), true),
        event("later", at(4, 15), at(4, 16)),
    });
    EXPECT_EQ(ids(s.remaining(at(4, 10), false)), (Ids{"from-yesterday", "running", "later"}));
    // All-day events come after every timed event.
    EXPECT_EQ(ids(s.remaining(at(4, 10), true)), (Ids{"from-yesterday", "running", "later", "all-day"}));
}

TEST(AgendaSnapshotDayEvents, OverlapOfTheLocalDay)
{
    const auto s = snapshotOf({
        event("b-timed-8", at(4, 8), at(4, 9)),
        event("overnight", at(3, 22), at(4, 1)),
        event("ends-at-midnight", at(3, 23), at(4, 0)),
        event("starts-at-next-midnight", at(5, 0), at(5, 1)),
        event("zero-length", at(4, 10), at(4, 10)),
        event("zero-at-midnight", at(4, 0), at(4, 0)),
        event("all-day", at(4, 0), at(5, 0), true),
        event("a-timed-8", at(4, 8), at(4, 8, 30)),
    });
    // All-day first, then by start, then by id.
    EXPECT_EQ(ids(s.dayEvents(at(4, 12))),
              (Ids{"all-day", "overnight", "a-timed-8", "b-timed-8", "zero-length"}));
    EXPECT_EQ(ids(s.dayEvents(at(3, 12))), (Ids{"overnight", "ends-at-midnight"}));
}

TEST(AgendaSnapshotOrders, TimedFirstAndAllDayFirstAreOppositeAndStable)
{
    auto twin = event("same", at(4, 8), at(4, 9));
    twin.title = "second copy";
    const auto s = snapshotOf({
        event("all-day", at(4, 0), at(5, 0), true),
        event("same", at(4, 8), at(4, 9)),
        twin,
    });
    const auto remaining = s.remaining(at(4, 7), true);
    const auto day = s.dayEvents(at(4, 7));
    EXPECT_EQ(ids(remaining), (Ids{"same", "same", "all-day"}));
    EXPECT_EQ(ids(day), (Ids{"all-day", "same", "same"}));
    // Events equal in all three keys keep their stored order.
    EXPECT_EQ(remaining[1].title, "second copy");
    EXPECT_EQ(day[2].title, "second copy");
}

TEST(AgendaSnapshotOfDay, KeepsEverythingButOtherDaysEvents)
{
    auto twin = event("same", at(4, 8), at(4, 9));
    twin.title = "second copy";
    auto s = snapshotOf({
        event("tomorrow", at(5, 9), at(5, 10)),
        event("same", at(4, 8), at(4, 9)),
        twin,
        event("all-day", at(4, 0), at(5, 0), true),
        event("overnight", at(3, 22), at(4, 1)),
    });
    s.fetchedAt = at(4, 6);
    s.status = "Updated";
    s.source = "google";
    s.coverageStart = at(1, 0);
    s.coverageEnd = at(8, 0);
    s.calendarID = "primary";
    s.accountID = "someone@example.com";
    s.calendarName = "Work";

    const AgendaSnapshot day = s.ofDay(at(4, 12));
    EXPECT_EQ(ids(day.events), (Ids{"all-day", "overnight", "same", "same"}));
    EXPECT_EQ(day.events[3].title, "second copy");
    // What a day's view reads of the day is the same as from the whole snapshot.
    EXPECT_EQ(ids(day.dayEvents(at(4, 12))), ids(s.dayEvents(at(4, 12))));
    EXPECT_EQ(day.fetchedAt, s.fetchedAt);
    EXPECT_EQ(day.timeZoneID, s.timeZoneID);
    EXPECT_EQ(day.status, s.status);
    EXPECT_EQ(day.connected, s.connected);
    EXPECT_EQ(day.source, s.source);
    EXPECT_EQ(day.coverageStart, s.coverageStart);
    EXPECT_EQ(day.coverageEnd, s.coverageEnd);
    EXPECT_EQ(day.calendarID, s.calendarID);
    EXPECT_EQ(day.accountID, s.accountID);
    EXPECT_EQ(day.calendarName, s.calendarName);
}

TEST(AgendaSnapshotOfDays, KeepsTheEventsOfTheGivenDaysInStoredOrder)
{
    auto s = snapshotOf({
        event("friday", at(6, 9), at(6, 10)),
        event("wednesday", at(4, 9), at(4, 10)),
        event("thursday", at(5, 9), at(5, 10)),
        event("overnight-into-wednesday", at(3, 22), at(4, 1)),
        event("ends-at-wednesday-midnight", at(3, 23), at(4, 0)),
        event("all-day-friday", at(6, 0), at(7, 0), true),
    });
    s.status = "Updated";
    s.accountID = "someone@example.com";

    const AgendaSnapshot days = s.ofDays({at(4, 0), at(6, 0)});
    EXPECT_EQ(ids(days.events), (Ids{"friday", "wednesday", "overnight-into-wednesday", "all-day-friday"}));
    EXPECT_EQ(ids(days.dayEvents(at(4, 12))), ids(s.dayEvents(at(4, 12))));
    EXPECT_EQ(ids(days.dayEvents(at(6, 12))), ids(s.dayEvents(at(6, 12))));
    EXPECT_EQ(days.status, s.status);
    EXPECT_EQ(days.accountID, s.accountID);
    EXPECT_EQ(days.timeZoneID, s.timeZoneID);
    EXPECT_TRUE(s.ofDays({}).events.empty());
}

TEST(AgendaSnapshotOfDays, ASharedSnapshotIsSharedAgainOnlyWhenItHoldsNoOtherDays)
{
    const SharedSnapshot week(snapshotOf({
        event("wednesday", at(4, 9), at(4, 10)),
        event("overnight-into-thursday", at(4, 22), at(5, 1)),
        event("friday", at(6, 9), at(6, 10)),
    }));
    // Every event lies on one of the days: the very same snapshot, not a copy.
    EXPECT_EQ(&*week.ofDays({at(4, 0), at(5, 0), at(6, 0)}), &*week);
    // A day left out: a snapshot of its own holding only the other days' events.
    const SharedSnapshot thursday = week.ofDays({at(5, 0)});
    EXPECT_NE(&*thursday, &*week);
    EXPECT_EQ(ids(thursday->events), (Ids{"overnight-into-thursday"}));
    EXPECT_EQ(ids(week->events), (Ids{"wednesday", "overnight-into-thursday", "friday"}));
}

TEST(AgendaSnapshotWeek, SevenLocalMidnightsFromMonday)
{
    const auto s = snapshotOf({});
    const auto cal = s.calendar();
    // The week of the spring-forward Sunday 29 March 2026.
    const auto days = s.weekDays(at(29, 20));
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(days.front(), at(23, 0));
    EXPECT_EQ(days.back(), at(29, 0));
    for (std::size_t i = 0; i < days.size(); ++i)
        EXPECT_EQ(cal.components(days[i]).hour, 0) << i;
    // A Monday at 00:00 opens its own week.
    EXPECT_EQ(s.weekDays(at(30, 0)).front(), at(30, 0));
    // The autumn change makes one day 25 hours long.
    const auto autumn = s.weekDays(local(zone, 2026, 10, 25, 12));
    EXPECT_EQ(autumn[6] - autumn[5], 86400.0);
    EXPECT_EQ(s.weekDays(local(zone, 2026, 10, 26, 12)).front() - autumn[6], 90000.0);
}

TEST(AgendaSnapshotCoverage, BothBoundsInclusive)
{
    auto s = snapshotOf({});
    EXPECT_TRUE(s.covers(at(1, 12))) << "no window covers every day";
    s.coverageStart = at(2, 0);
    EXPECT_TRUE(s.covers(at(1, 12))) << "one bound alone covers every day";
    s.coverageEnd = at(16, 0);
    EXPECT_FALSE(s.covers(at(1, 23, 59)));
    EXPECT_TRUE(s.covers(at(2, 0)));
    EXPECT_TRUE(s.covers(at(15, 23, 59)));
    EXPECT_FALSE(s.covers(at(16, 0)));
}

TEST(AgendaSnapshotStaleness, LiveSourcesLastTwentySixHours)
{
    const auto now = at(4, 12);
    struct Case {
        std::optional<std::string> source;
        double age;
        bool stale;
    } cases[] = {
        {"google", 25 * 3600 + 59 * 60, false},
        {"google", 93600, false},
        {"google", 93601, true},
        {"codex", 93600, false},
        {"codex", 93601, true},
        {"Google", 901, true}, // case-sensitive: not a live source
        {std::nullopt, 16 * 60, true},
        {std::nullopt, 15 * 60, false},
        {"sample", 16 * 60, true},
        {"sample", 15 * 60, false},
        {"google", -3600, false}, // fetched in the future
    };
    for (const auto& c : cases) {
        auto s = snapshotOf({});
        s.source = c.source;
        s.fetchedAt = now - c.age;
        EXPECT_EQ(s.needsRefresh(now), c.stale) << c.source.value_or("(none)") << " " << c.age;
    }
    EXPECT_TRUE(AgendaSnapshot::disconnected().needsRefresh(now));
}

TEST(AgendaSnapshotLinks, DayViewInTheSnapshotsZone)
{
    auto s = snapshotOf({});
    s.timeZoneID = "Pacific/Auckland";
    // 3 March 2025 in Auckland is still 2 March in UTC.
    const auto url = s.calendarURL(utc(2025, 3, 2, 20));
    EXPECT_TRUE(url.starts_with("https://"));
    EXPECT_TRUE(url.ends_with("/calendar/r/day/2025/03/03")) << url;
    EXPECT_EQ(url.find('?'), std::string::npos);

    s.accountID = "ada@example.com";
    EXPECT_TRUE(s.calendarURL(utc(2025, 3, 2, 20)).ends_with("/calendar/r/day/2025/03/03?authuser=ada@example.com"));
    s.accountID = "a b&c=d#e+f";
    EXPECT_TRUE(s.calendarURL(utc(2025, 3, 2, 20)).ends_with("?authuser=a%20b%26c%3Dd%23e%2Bf"))
        << s.calendarURL(utc(2025, 3, 2, 20));
}

TEST(AgendaSnapshotZone, UnknownZoneUsesTheCurrentZone)
{
    auto s = snapshotOf({});
    s.timeZoneID = "Nowhere/Atlantis";
    EXPECT_EQ(s.calendar().timeZoneID(), Calendar::currentZoneID());
    const auto now = Moment::now();
    EXPECT_EQ(s.weekDays(now).front(), Calendar::current().weekInterval(now).start);
}

} // namespace

namespace {

// The lists of events "in place" point into the snapshot they are asked of. A temporary
// snapshot frees its events at the end of the statement, so asking one does not compile.
template <typename Snapshot>
concept ListsDayEventsInPlace = requires(Snapshot&& snapshot, Moment day) {
    std::forward<Snapshot>(snapshot).dayEventsInPlace(day);
};
template <typename Snapshot>
concept ListsEventsOfDaysInPlace = requires(Snapshot&& snapshot, const std::vector<Moment>& days) {
    std::forward<Snapshot>(snapshot).ofDaysInPlace(days);
};

static_assert(ListsDayEventsInPlace<AgendaSnapshot&> && ListsDayEventsInPlace<const AgendaSnapshot&>);
static_assert(!ListsDayEventsInPlace<AgendaSnapshot> && !ListsDayEventsInPlace<const AgendaSnapshot>);
static_assert(ListsEventsOfDaysInPlace<AgendaSnapshot&> && ListsEventsOfDaysInPlace<const AgendaSnapshot&>);
static_assert(!ListsEventsOfDaysInPlace<AgendaSnapshot> && !ListsEventsOfDaysInPlace<const AgendaSnapshot>);

} // namespace
