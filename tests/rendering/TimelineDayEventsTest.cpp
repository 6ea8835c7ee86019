#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "AgendaLinks.h"
#include "ChromeProbe.h"
#include "SceneJson.h"
#include "TimelineDayEvents.h"
#include "TimelineFixture.h"
#include "TimelineLayout.h"
#include "WidgetOptionsKey.h"

using namespace chrome_probe;

namespace {

const TimelineFixture fx = TimelineFixture::berlin(); // Thursday 5 March 2026

using Frame = TimelineDayEvents::BlockFrame;

// A scale without collapsing over `lower` to `upper`.
TimelineTimeScale linear(std::int64_t lower, std::int64_t upper)
{
    return TimelineTimeScale(HourRange{lower, upper}, {}, false);
}

TimelineBlock spanning(double start, double end, std::int64_t lane = 0, std::int64_t laneCount = 1)
{
    static const AgendaEvent event = timedEvent("x", fx.at(0), fx.at(1));
    return TimelineBlock{{&event}, start, end, lane, laneCount};
}

TimelineDayEvents column(AgendaSnapshot snapshot, TimelineTimeScale scale, Moment day = fx.day, double width = 100,
                         double height = 300)
{
    return TimelineDayEvents{std::move(snapshot), day, fx.at(8), std::move(scale), width, height, false};
}

Scene drawColumn(const TimelineDayEvents& c, const WidgetOptions& options = {})
{
    return draw(View(c).environment<WidgetOptionsKey>(options), {c.width, c.height});
}

// A 12:00–16:00 block on hours 8 to 24 lies from 0.25 to 0.5 of the column.
TEST(TimelineDayEvents, BlockFramesFollowTheLaneTheScaleAndTheSpacing)
{
    const TimelineTimeScale scale = linear(8, 24);
    const TimelineBlock block = spanning(720, 960, 1, 2);
    const std::vector<std::pair<AgendaSpacing, Frame>> cases{
        {AgendaSpacing::comfortable, {21, 75, 18, 74}},
        {AgendaSpacing::spacious, {22.5, 75, 15, 72.5}},
        {AgendaSpacing::compact, {20.5, 75, 19, 74.5}},
    };
    for (const auto& [spacing, expected] : cases) {
        SCOPED_TRACE(caseName(spacing));
        const double inset = TimelineDayEvents::inset(spacing);
        EXPECT_EQ(TimelineDayEvents::frame(block, scale, 40, 300, inset), expected);
    }
}

TEST(TimelineDayEvents, BlocksAreNeverSmallerThanThreePoints)
{
    const TimelineTimeScale scale = linear(8, 24);
    const auto shortBlock = TimelineDayEvents::frame(spanning(600, 601), scale, 40, 300, 1);
    ASSERT_TRUE(shortBlock);
    EXPECT_EQ(shortBlock->height, 3);
    const auto narrow = TimelineDayEvents::frame(spanning(600, 700, 4, 5), scale, 12, 300, 1);
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->width, 3);
    EXPECT_DOUBLE_EQ(narrow->x, 1 + 12 * 4.0 / 5);
}

TEST(TimelineDayEvents, BlocksOutsideTheVisibleHoursAreLeftOutAndOthersCut)
{
    const TimelineTimeScale scale = linear(8, 21);
    EXPECT_FALSE(TimelineDayEvents::frame(spanning(360, 420), scale, 40, 300, 1)); // 06:00–07:00
    EXPECT_FALSE(TimelineDayEvents::frame(spanning(1290, 1320), scale, 40, 300, 1));
    const auto early = TimelineDayEvents::frame(spanning(420, 540), scale, 40, 300, 1); // 07:00–09:00
    ASSERT_TRUE(early);
    EXPECT_EQ(early->y, 0);
    EXPECT_DOUBLE_EQ(early->height, scale.position(540) * 300 - 1);

    const auto snapshot = snapshotOf(fx, {timedEvent("early", fx.at(6), fx.at(7)), timedEvent("late", fx.at(7), fx.at(9))});
    const Scene scene = drawColumn(column(snapshot, scale));
    ASSERT_EQ(scene.links.size(), 1u);
    EXPECT_EQ(scene.links[0].frame.y, 0);
}

TEST(TimelineDayEvents, PlacesEventBlocksSideBySideInTheirLanes)
{
    const auto snapshot = snapshotOf(fx, fx.fourEvents());
    const TimelineDayEvents c = column(snapshot, linear(8, 24), fx.day, 100, 300);
    const Scene scene = drawColumn(c);
    const double perMinute = 300.0 / (16 * 60);
    // A 09:00–10:00 lane 0 of 2, B 09:30–11:00 lane 1 of 2, C 10:00–10:30 lane 0, D 11:00–12:00 alone.
    const std::vector<Rect> expected{
        {1, 60 * perMinute, 48, 60 * perMinute - 1},
        {51, 90 * perMinute, 48, 90 * perMinute - 1},
        {1, 120 * perMinute, 48, 30 * perMinute - 1},
        {1, 180 * perMinute, 98, 60 * perMinute - 1},
    };
    ASSERT_EQ(scene.links.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(scene.links[i].frame.x, expected[i].x);
        EXPECT_DOUBLE_EQ(scene.links[i].frame.y, expected[i].y);
        EXPECT_DOUBLE_EQ(scene.links[i].frame.width, expected[i].width);
        EXPECT_DOUBLE_EQ(scene.links[i].frame.height, expected[i].height);
    }
    // The column clips what it draws to itself.
    ASSERT_FALSE(scene.items.empty());
    const auto* clip = std::get_if<ClipBegin>(&scene.items.front());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->outline.frame, (Rect{0, 0, 100, 300}));
}

TEST(TimelineDayEvents, DrawsTheGridsPlacementsWhenGivenThem)
{
    const auto snapshot = snapshotOf(fx, fx.fourEvents());
    TimelineDayEvents given = column(snapshot, linear(8, 24));
    given.placements = TimelineLayout::placements(given.snapshot->dayEventsInPlace(fx.day), fx.day, snapshot.calendar());
    EXPECT_EQ(sceneJson(drawColumn(given)), sceneJson(drawColumn(column(snapshot, linear(8, 24)))));

    // Given placements are drawn as they are: the column does not place the events again.
    given.placements->pop_back();
    EXPECT_EQ(drawColumn(given).links.size(), 3u);
}

TEST(TimelineDayEvents, GroupedOverlapsBecomeOneFullWidthBlockLinkedToTheDay)
{
    ScopedDefaultLocale english("en_US");
    auto snapshot = snapshotOf(fx, fx.fourEvents());
    snapshot.accountID = "me@example.com";
    for (AgendaEvent& e : snapshot.events)
        e.url = "https://example.com/" + e.id;
    WidgetOptions grouped;
    grouped.overlap = AgendaOverlap::grouped;
    const Scene scene = drawColumn(column(snapshot, linear(8, 24)), grouped);
    // A, B and C chain into one group; D only touches B and stays an event.
    ASSERT_EQ(linkURLs(scene), (std::vector<std::string>{snapshot.calendarURL(fx.day), "https://example.com/D"}));
    EXPECT_NE(scene.links[0].url.find("authuser="), std::string::npos);
    EXPECT_EQ(scene.links[0].frame.x, 1);
    EXPECT_EQ(scene.links[0].frame.width, 98);
    EXPECT_EQ(scene.tooltips[0].text, "Event A\nEvent B\nEvent C");
    EXPECT_EQ(texts(scene)[0], "3 events");
}

TEST(TimelineDayEvents, AnOvernightEventIsDrawnInBothDaysWithItsWholeTimeRange)
{
    const auto snapshot = snapshotOf(fx, {timedEvent("n", fx.at(22), fx.at(1, 30, 0, 1))});
    const TimelineTimeScale fullDay = linear(0, 24);
    const Scene first = drawColumn(column(snapshot, fullDay, fx.day, 100, 600));
    const Scene second = drawColumn(column(snapshot, fullDay, fx.dayAfter(1), 100, 600));
    ASSERT_EQ(first.links.size(), 1u);
    ASSERT_EQ(second.links.size(), 1u);
    EXPECT_DOUBLE_EQ(first.links[0].frame.y, 600.0 * 22 / 24);
    EXPECT_DOUBLE_EQ(first.links[0].frame.height, 600.0 * 2 / 24 - 1);
    EXPECT_EQ(second.links[0].frame.y, 0);
    EXPECT_DOUBLE_EQ(second.links[0].frame.height, 600.0 * 1.5 / 24 - 1);
    EXPECT_EQ(texts(first), (std::vector<std::string>{"Event n", "22:00\u201301:30"}));
    EXPECT_EQ(texts(second), (std::vector<std::string>{"Event n", "22:00\u201301:30"}));
    // Both open the web day view of the start day.
    EXPECT_EQ(second.links[0].url, AgendaLinks::calendar(fx.at(22), fx.calendar));
}

TEST(TimelineDayEvents, ADayOutsideTheSavedWindowAsksForARefreshUnderItsEvents)
{
    auto snapshot = snapshotOf(fx, {timedEvent("a", fx.at(9), fx.at(10))});
    snapshot.coverageStart = fx.dayAfter(1);
    snapshot.coverageEnd = fx.dayAfter(8);
    const Scene outside = drawColumn(column(snapshot, linear(8, 21)));
    const auto runs = textRuns(outside);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Refresh to load");
    EXPECT_EQ(runs[0].frame.x, 4);
    EXPECT_EQ(runs[0].frame.y, 4);
    EXPECT_EQ(runs[0].font, Font::system(8));
    EXPECT_EQ(runs[0].color, Style::secondary().resolve(Environment{}));
    EXPECT_EQ(runs[1].text, "Event a");
    EXPECT_EQ(outside.links.size(), 1u);

    const Scene inside = drawColumn(column(snapshot, linear(8, 21), fx.dayAfter(1)));
    EXPECT_TRUE(texts(inside).empty());
}

} // namespace

namespace {

// A column's blocks point at the events of its snapshot, and a temporary column may hold
// the last share of that snapshot: asking a temporary for its blocks does not compile.
template <typename Column>
concept GivesBlocks = requires(Column&& column) { std::forward<Column>(column).blocks(AgendaOverlap::columns); };

static_assert(GivesBlocks<TimelineDayEvents&> && GivesBlocks<const TimelineDayEvents&>);
static_assert(!GivesBlocks<TimelineDayEvents> && !GivesBlocks<const TimelineDayEvents>);

} // namespace
