/*
 * Tests TimelineLayout's day arithmetic: minute maps a moment to its wall-clock minute on a day,
 * placements clips timed events to that day, and hourRange picks the hours to show for a set of
 * days. Cases cover ordinary days, days of 23 or 25 hours, a day that starts at 01:00, and random
 * moments in zones with half-hour and quarter-hour offsets. The closing concepts check at compile
 * time which kinds of argument placements and blocks accept, so the lifetime rule for placements
 * is enforced by the types.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "AgendaSnapshot.h"
#include "TimelineFixture.h"
#include "TimelineLayout.h"

namespace {

struct MinuteCase {
    const char* what;
    // This is a reference, so each fixture must outlive the list of cases built from it.
    const TimelineFixture& f;
    Moment date;
    double minute;
};

void expectMinutes(const std::vector<MinuteCase>& cases)
{
    for (const MinuteCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(TimelineLayout::minute(c.date, c.f.day, c.f.calendar), c.minute);
        // Any instant of the day names the same day.
        EXPECT_DOUBLE_EQ(TimelineLayout::minute(c.date, c.f.at(17, 45), c.f.calendar), c.minute);
    }
}

TEST(TimelineMinute, WallClockMinutesOfTheDayWithWholeSeconds)
{
    const TimelineFixture f = TimelineFixture::berlin();
    // Minutes clamp to 0 before the day and to 1440 after it. Seconds count as sixtieths, so
    // 09:15:30 is 9 × 60 + 15 + 30/60 = 555.5, while fractions of a second are dropped.
    expectMinutes({
        {"day start", f, f.day, 0},
        {"before the day", f, f.at(22, 0, 0, -1), 0},
        {"seconds", f, f.at(9, 15, 30), 555.5},
        {"fractions of a second ignored", f, f.at(9, 15, 30) + 0.75, 555.5},
        {"last second", f, f.at(23, 59, 59), 1439 + 59.0 / 60},
        {"next day's start", f, f.dayAfter(1), 1440},
        {"after the day", f, f.at(3, 0, 0, 1), 1440},
    });
}

TEST(TimelineMinute, DaylightSavingDaysStillRunFrom0To1440)
{
    // Berlin springs forward at 02:00 on 29 March 2026 (23 hours) and falls back at 03:00
    // on 25 October 2026 (25 hours).
    const TimelineFixture spring = TimelineFixture::inZone("Europe/Berlin", 2026, 3, 29);
    const TimelineFixture autumn = TimelineFixture::inZone("Europe/Berlin", 2026, 10, 25);
    ASSERT_DOUBLE_EQ(spring.dayAfter(1) - spring.day, 23 * 3600.0);
    ASSERT_DOUBLE_EQ(autumn.dayAfter(1) - autumn.day, 25 * 3600.0);
    // Santiago's clocks skip from 00:00 to 01:00 on 6 September 2026.
    const TimelineFixture santiago = TimelineFixture::inZone("America/Santiago", 2026, 9, 6);
    ASSERT_DOUBLE_EQ(santiago.dayAfter(1) - santiago.day, 23 * 3600.0);
    // 02:30 happens twice on this day. The first one comes from the wall-clock time, and the
    // second is exactly one hour later.
    const Moment firstHalfPastTwo = autumn.at(2, 30);
    // Minutes follow the clock, not elapsed time. On the spring day 04:00 is 240 although only
    // three hours have passed since midnight, and both autumn 02:30s map to 150.
    expectMinutes({
        {"spring 01:00", spring, spring.at(1), 60},
        {"spring one second before the gap", spring, spring.at(1, 59, 59), 119 + 59.0 / 60},
        {"spring first moment after the gap", spring, spring.at(1) + 3600, 180},
        {"spring 04:00", spring, spring.at(4), 240},
        {"spring end of day", spring, spring.dayAfter(1), 1440},
        {"autumn 02:30, first time", autumn, firstHalfPastTwo, 150},
        {"autumn 02:30, second time", autumn, firstHalfPastTwo + 3600, 150},
        {"autumn 23:00", autumn, autumn.at(23), 1380},
        {"a day that starts at 01:00", santiago, santiago.day, 0},
        {"on that day 01:30", santiago, santiago.at(1, 30), 90},
    });
}

TEST(TimelinePlacements, ClipsToTheDayAndKeepsEveryEventAMinuteLong)
{
    const TimelineFixture f = TimelineFixture::berlin();
    const struct {
        const char* what;
        Moment start;
        Moment end;
        std::optional<std::pair<double, double>> minutes; // absent: not on the day
    } cases[] = {
        {"from the day before", f.at(22, 0, 0, -1), f.at(1, 30), {{0, 90}}},
        {"into the next day", f.at(23), f.at(2, 0, 0, 1), {{1380, 1440}}},
        {"from midnight", f.day, f.at(0, 30), {{0, 30}}},
        {"ends at the day's start", f.at(23, 0, 0, -1), f.day, std::nullopt},
        {"starts at the next day's start", f.dayAfter(1), f.at(1, 0, 0, 1), std::nullopt},
        {"zero length", f.at(12), f.at(12), {{720, 721}}},
        {"zero length at the day's start", f.day, f.day, std::nullopt},
        {"in the last minute", f.at(23, 59, 30), f.at(0, 10, 0, 1), {{1439.5, 1440.5}}},
        {"with seconds", f.at(9, 15, 30), f.at(10, 0, 15), {{555.5, 600.25}}},
        {"shorter than a minute", f.at(9), f.at(9, 0, 20), {{540, 541}}},
    };
    // Placements last at least a minute: a zero-length event at noon becomes 720–721, and one at
    // 23:59:30 runs to 1440.5, past the day's end. Events that touch the day only at an edge, or
    // are empty at its start, are left out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto placed = f.place({timedEvent("e", c.start, c.end)});
        if (!c.minutes) {
            EXPECT_TRUE(placed.empty());
            continue;
        }
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_DOUBLE_EQ(placed[0].startMinute, c.minutes->first);
        EXPECT_DOUBLE_EQ(placed[0].endMinute, c.minutes->second);
        EXPECT_EQ(placed[0].lane, 0);
        EXPECT_EQ(placed[0].laneCount, 1);
        // The placement refers back to the input event, here the copy kept by place.
        EXPECT_EQ(placed[0].event->title, "Event e");
    }
}

TEST(TimelinePlacements, LeavesOutAllDayEvents)
{
    const TimelineFixture f = TimelineFixture::berlin();
    const auto placed = f.place({allDayEvent("holiday", f.day, f.dayAfter(1)), timedEvent("t", f.at(9), f.at(10)),
                                 allDayEvent("trip", f.dayAfter(-1), f.dayAfter(2))});
    EXPECT_EQ(ids(placed), std::vector<std::string>{"t"});
}

TEST(TimelinePlacements, AnEventAcrossMidnightIsPlacedOnBothDays)
{
    const TimelineFixture f = TimelineFixture::berlin();
    const std::vector<AgendaEvent> events{timedEvent("late", f.at(22), f.at(1, 30, 0, 1))};
    // events outlives the placements, so the engine is called directly with this lvalue list.
    const auto first = TimelineLayout::placements(events, f.day, f.calendar);
    const auto second = TimelineLayout::placements(events, f.dayAfter(1), f.calendar);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_DOUBLE_EQ(first[0].startMinute, 1320);
    EXPECT_DOUBLE_EQ(first[0].endMinute, 1440);
    EXPECT_DOUBLE_EQ(second[0].startMinute, 0);
    EXPECT_DOUBLE_EQ(second[0].endMinute, 90);
    // The event ends at 01:30 on the next day, before the day after that begins.
    EXPECT_TRUE(TimelineLayout::placements(events, f.dayAfter(2), f.calendar).empty());
}

// On a day whose clock runs evenly the minute is the time since midnight; it must be the
// very same number the clock reading gives, in zones of every kind of offset.
TEST(TimelineMinute, EvenDaysGiveTheClockReadingExactly)
{
    const TimelineFixture days[] = {
        TimelineFixture::berlin(),
        TimelineFixture::inZone("Asia/Kolkata", 2026, 3, 5),    // +05:30
        TimelineFixture::inZone("America/St_Johns", 2026, 7, 1), // −02:30 in summer
        TimelineFixture::inZone("Asia/Kathmandu", 2026, 1, 1),   // +05:45
    };
    std::mt19937 random(20260305);
    std::uniform_real_distribution<double> offset(0, 86400);
    for (const TimelineFixture& f : days) {
        SCOPED_TRACE(f.calendar.timeZoneID());
        for (int i = 0; i < 2000; ++i) {
            const Moment date = f.day + offset(random);
            const DateComponents c = f.calendar.components(date);
            // This is exact equality, not DOUBLE_EQ, so a result that rounds differently from this
            // clock expression fails.
            EXPECT_EQ(TimelineLayout::minute(date, f.day, f.calendar), c.hour * 60.0 + c.minute + c.second / 60.0);
        }
    }
}

TEST(TimelinePlacements, DaylightSavingDaysUseWallClockMinutes)
{
    const struct {
        const char* what;
        TimelineFixture f;
    } days[] = {
        {"spring forward, 23 hours", TimelineFixture::inZone("Europe/Berlin", 2026, 3, 29)},
        {"fall back, 25 hours", TimelineFixture::inZone("Europe/Berlin", 2026, 10, 25)},
        {"Auckland springs forward", TimelineFixture::inZone("Pacific/Auckland", 2026, 9, 27)},
    };
    for (const auto& d : days) {
        SCOPED_TRACE(d.what);
        // On each day 01:00 and 04:00 give 60 and 240, whatever gap or repeated hour lies between
        // them. The evening event crosses midnight and is clipped to 1440.
        const auto placed = d.f.place({timedEvent("night", d.f.at(1), d.f.at(4)),
                                       timedEvent("evening", d.f.at(22), d.f.at(1, 0, 0, 1))});
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_DOUBLE_EQ(placed[0].startMinute, 60);
        EXPECT_DOUBLE_EQ(placed[0].endMinute, 240);
        EXPECT_DOUBLE_EQ(placed[1].startMinute, 1320);
        EXPECT_DOUBLE_EQ(placed[1].endMinute, 1440);
    }
}

TEST(TimelineHourRange, WidensEightToTwentyOneToTheShownDaysEvents)
{
    const TimelineFixture f = TimelineFixture::berlin();
    const struct {
        const char* what;
        std::vector<AgendaEvent> events;
        HourRange range;
    } cases[] = {
        {"no events", {}, {8, 21}},
        {"only all-day events", {allDayEvent("a", f.day, f.dayAfter(1))}, {8, 21}},
        {"inside the default hours", {timedEvent("e", f.at(9), f.at(17))}, {8, 21}},
        {"early morning", {timedEvent("e", f.at(6, 30), f.at(7, 15))}, {6, 21}},
        {"ends in hour 20", {timedEvent("e", f.at(20), f.at(20, 30))}, {8, 21}},
        {"ends at 21:01", {timedEvent("e", f.at(20), f.at(21, 1))}, {8, 22}},
        {"late evening", {timedEvent("e", f.at(20), f.at(22, 30))}, {8, 23}},
        {"close to midnight", {timedEvent("e", f.at(20), f.at(23, 10))}, {8, 24}},
        {"past midnight, into the second shown day", {timedEvent("e", f.at(23), f.at(1, 0, 0, 1))}, {0, 24}},
        {"in the last minute", {timedEvent("e", f.at(23, 59, 30), f.at(23, 59, 45))}, {8, 24}},
        {"from midnight", {timedEvent("e", f.day, f.at(1))}, {0, 21}},
        {"from the day before", {timedEvent("e", f.at(23, 0, 0, -1), f.at(0, 30))}, {0, 21}},
        {"both ends", {timedEvent("a", f.at(5), f.at(6)), timedEvent("b", f.at(21), f.at(22, 1))}, {5, 23}},
        {"a day not shown", {timedEvent("e", f.at(5, 0, 0, 2), f.at(23, 0, 0, 2))}, {8, 21}},
        {"the second shown day", {timedEvent("e", f.at(7, 0, 0, 1), f.at(8, 0, 0, 1))}, {7, 21}},
    };
    // With two shown days, events on either day widen the range; events on other days do not.
    const std::vector<Moment> days{f.day, f.dayAfter(1)};
    // The range widens from 8–21. The lower bound drops to an event's starting hour, and the upper
    // bound rises to the hour after its last minute: an end at 21:01 gives 22 and an end at 23:10
    // gives 24. Spilling across midnight on a shown day reaches 0 or 24.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TimelineLayout::hourRange(snapshotOf(f, c.events), days), c.range);
    }
}

TEST(TimelineHourRange, OneShownDay)
{
    const TimelineFixture f = TimelineFixture::berlin();
    const AgendaSnapshot snapshot = snapshotOf(f, {timedEvent("e", f.at(23), f.at(1, 0, 0, 1))});
    // Shown alone, the first day reaches 24. The second day is named by its noon, and its share of
    // the event starts the range at 0.
    EXPECT_EQ(TimelineLayout::hourRange(snapshot, {f.day}), (HourRange{8, 24}));
    EXPECT_EQ(TimelineLayout::hourRange(snapshot, {f.at(12, 0, 0, 1)}), (HourRange{0, 21}));
    // No shown days at all: the default hours.
    EXPECT_EQ(TimelineLayout::hourRange(snapshotOf(f, {timedEvent("e", f.at(1), f.at(2))}), {}), (HourRange{8, 21}));
}

TEST(TimelineHourRange, DaysAreThoseOfTheSnapshotsZone)
{
    // 04:00 to 05:00 UTC is 05:00 to 06:00 in Berlin: the range starts at 5, not 4.
    const Calendar utc = Calendar::inZone("UTC");
    const TimelineFixture f = TimelineFixture::berlin();
    // The instants come from a UTC calendar, but hourRange reads them in the snapshot's Berlin
    // zone.
    const AgendaSnapshot snapshot = snapshotOf(f, {timedEvent("e", utc.date(2026, 3, 5, 4), utc.date(2026, 3, 5, 5))});
    EXPECT_EQ(TimelineLayout::hourRange(snapshot, {f.day}), (HourRange{5, 21}));
}

} // namespace

namespace {

// Placements point at the events of the list they are given, so the list must outlive
// them: placing a temporary list does not compile. A temporary list of pointers is fine,
// and so are temporary placements for the blocks: those point at the events themselves.
template <typename Events>
concept Placeable = requires(Events&& events, Moment day, const Calendar& calendar) {
    // Each concept is true exactly when the call inside compiles for the given argument type.
    TimelineLayout::placements(std::forward<Events>(events), day, calendar);
};
// The call a new user of the engine writes first.
template <typename Snapshot>
concept PlacesACopyOfTheDay = requires(const Snapshot& snapshot, Moment day) {
    TimelineLayout::placements(snapshot.dayEvents(day), day, snapshot.calendar());
};
template <typename Snapshot>
concept PlacesTheDayInPlace = requires(const Snapshot& snapshot, Moment day) {
    TimelineLayout::placements(snapshot.dayEventsInPlace(day), day, snapshot.calendar());
};
template <typename Placements>
concept Blockable = requires(Placements&& placements) {
    TimelineLayout::blocks(std::forward<Placements>(placements), AgendaOverlap::grouped);
};

static_assert(Placeable<std::vector<AgendaEvent>&> && Placeable<const std::vector<AgendaEvent>&>);
// Rvalue lists, const or not, are rejected, because their placements would outlive them.
static_assert(!Placeable<std::vector<AgendaEvent>> && !Placeable<const std::vector<AgendaEvent>>);
static_assert(Placeable<std::vector<const AgendaEvent*>>);
// The result of dayEvents is rejected while dayEventsInPlace is accepted, so the obvious first
// call does not compile.
static_assert(!PlacesACopyOfTheDay<AgendaSnapshot> && PlacesTheDayInPlace<AgendaSnapshot>);
static_assert(Blockable<std::vector<TimelinePlacement>>);

} // namespace
