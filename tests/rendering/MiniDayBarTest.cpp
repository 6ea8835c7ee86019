#include <gtest/gtest.h>

#include "CalendarHexColor.h"
#include "MiniDayBar.h"
#include "Stack.h"
#include "Text.h"
#include "WeekProbe.h"

using namespace week_probe;

namespace {

Calendar berlin()
{
    return Calendar::inZone(zone);
}

MiniDayBar barOf(std::vector<AgendaEvent> events, int day = 4)
{
    return MiniDayBar{std::move(events), at(day), berlin()};
}

std::vector<Rect> framesOf(const std::vector<MiniDayBar::Bar>& bars)
{
    std::vector<Rect> frames;
    for (const auto& bar : bars)
        frames.push_back(bar.frame);
    return frames;
}

} // namespace

TEST(MiniDayBar, AnEventAloneTakesTheWidthLessAPointAndItsShareOfTheDay)
{
    const auto bars = barOf({timed("a", at(4, 9), at(4, 10, 30))}).bars(Size{20, 144});
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].id, "a");
    EXPECT_EQ(bars[0].frame, (Rect{0, 54, 19, 9}));
    EXPECT_EQ(bars[0].color, calendarHexColor("#039BE5"));
}

TEST(MiniDayBar, OverlappingEventsShareTheWidthByLane)
{
    const auto bars = barOf({timed("a", at(4, 9), at(4, 10)), timed("b", at(4, 9, 30), at(4, 11), "#8E24AA")})
                          .bars(Size{20, 144});
    EXPECT_EQ(framesOf(bars), (std::vector<Rect>{{0, 54, 9, 6}, {10, 57, 9, 9}}));
    EXPECT_EQ(bars[1].color, calendarHexColor("#8E24AA"));
}

TEST(MiniDayBar, ThreeOverlappingEventsGetThreeLanesAndTouchingEventsShareLaneZero)
{
    const auto three = barOf({timed("a", at(4, 9), at(4, 12)), timed("b", at(4, 10), at(4, 12)),
                              timed("c", at(4, 11), at(4, 12))})
                           .bars(Size{30, 1440});
    ASSERT_EQ(three.size(), 3u);
    for (int lane = 0; lane < 3; ++lane) {
        EXPECT_DOUBLE_EQ(three[lane].frame.x, 10.0 * lane);
        EXPECT_DOUBLE_EQ(three[lane].frame.width, 9);
    }
    // On a bar 6 wide a third less a point is 1: the bars keep 2.
    for (const auto& bar : barOf({timed("a", at(4, 9), at(4, 12)), timed("b", at(4, 10), at(4, 12)),
                                  timed("c", at(4, 11), at(4, 12))})
                               .bars(Size{6, 100}))
        EXPECT_DOUBLE_EQ(bar.frame.width, 2);

    const auto touching = barOf({timed("a", at(4, 9), at(4, 10)), timed("b", at(4, 10), at(4, 11))}).bars(Size{20, 144});
    EXPECT_EQ(framesOf(touching), (std::vector<Rect>{{0, 54, 19, 6}, {0, 60, 19, 6}}));
}

TEST(MiniDayBar, ShortEventsAreTwoPointsHighBelowTwiceTheMinutesOfADay)
{
    struct Case {
        double height;
        double expected;
    };
    for (const Case c : {Case{144, 2}, Case{2879, 2}, Case{2880, 2}, Case{5760, 4}}) {
        const auto bars = barOf({timed("a", at(4, 12), at(4, 12, 1))}).bars(Size{20, c.height});
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_DOUBLE_EQ(bars[0].frame.height, c.expected) << c.height;
    }
}

TEST(MiniDayBar, AnEventAcrossMidnightIsDrawnOnBothDays)
{
    const AgendaEvent late = timed("late", at(4, 22), at(5, 2));
    EXPECT_EQ(framesOf(barOf({late}, 4).bars(Size{20, 144})), (std::vector<Rect>{{0, 132, 19, 12}}));
    EXPECT_EQ(framesOf(barOf({late}, 5).bars(Size{20, 144})), (std::vector<Rect>{{0, 0, 19, 12}}));
}

TEST(MiniDayBar, AllDayEventsGetNoBar)
{
    EXPECT_TRUE(barOf({allDay("holiday", at(4))}).bars(Size{20, 144}).empty());
}

TEST(MiniDayBar, DrawsAFaintRoundedTrackClippedAroundItsBars)
{
    const Scene scene = chrome_probe::draw(barOf({timed("a", at(4, 9), at(4, 10, 30), "#33B679")}), {20, 144});
    ASSERT_EQ(scene.items.size(), 4u);
    const auto& clip = std::get<ClipBegin>(scene.items[0]);
    EXPECT_EQ(clip.outline, (ShapeOutline{ShapeOutline::Kind::roundedRectangle, {0, 0, 20, 144}, 3}));
    const auto& track = std::get<ShapeItem>(scene.items[1]);
    EXPECT_EQ(track.outline, clip.outline);
    EXPECT_EQ(track.fill, Style::primary().opacity(0.04).resolve(Environment{}));
    const auto& bar = std::get<ShapeItem>(scene.items[2]);
    EXPECT_EQ(bar.outline, (ShapeOutline{ShapeOutline::Kind::roundedRectangle, {0, 54, 19, 9}, 1.5}));
    EXPECT_EQ(bar.fill, calendarHexColor("#33B679"));
    EXPECT_TRUE(std::holds_alternative<ClipEnd>(scene.items[3]));
}

TEST(MiniDayBar, KeepsFourteenPointsWhereNothingIsLeftAndItsBarsKeepTwoByTwo)
{
    // The bar shares a 40-point column with a 40-point text block: it keeps its minimum.
    const View column = VStack({.spacing = 0}, {Text("x").font(Font::system(100.0 / 3)).frame(20, 40),
                                                barOf({timed("a", at(4, 12), at(4, 12, 1))})});
    const Scene scene = chrome_probe::draw(column, {20, 40});
    const auto bars = shapesFilled(scene, calendarHexColor("#039BE5"));
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_DOUBLE_EQ(bars[0].outline.frame.width, 19);
    EXPECT_DOUBLE_EQ(bars[0].outline.frame.height, 2);
    const auto track = shapesFilled(scene, Style::primary().opacity(0.04).resolve(Environment{}));
    ASSERT_EQ(track.size(), 1u);
    EXPECT_DOUBLE_EQ(track[0].outline.frame.height, 14);
}
