/*
 * Tests for TimelineTimeScale, which splits an hour range into contiguous segments and maps
 * minutes to positions between 0 and 1. Busy stretches (the union of the placement spans, clipped
 * to the range) and free stretches under ninety minutes are weighted by their length in minutes.
 * Free stretches of ninety minutes or more collapse to a weight of 15. A minute's position is the
 * weight before it plus its linear share of its own segment's weight, divided by the total weight.
 * Collapsing can be turned off, and one scale can serve several days at once.
 */
#include <gtest/gtest.h>

#include <random>

#include "TimelineFixture.h"
#include "TimelineLayout.h"
#include "TimelineTimeScale.h"

namespace {

using Segment = TimelineTimeScale::Segment;

// Placements of the given minute spans; the scale reads nothing else of them.
std::vector<TimelinePlacement> spans(const std::vector<std::pair<double, double>>& minutes)
{
    std::vector<TimelinePlacement> result;
    for (const auto& [start, end] : minutes)
        result.push_back({.startMinute = start, .endMinute = end}); // the scale reads no event
    return result;
}

// Two spans overlap and a third touches the second, so 540 to 720 forms one busy stretch. The free
// gaps are 480–540 (60), 720–900 (180) and 960–1260 (300) in the 8–21 range.
const std::vector<TimelinePlacement> busyDay = spans({{540, 600}, {570, 660}, {660, 720}, {900, 960}});

TEST(TimelineTimeScale, CollapsesFreeStretchesOfNinetyMinutesOrMore)
{
    // Only the two gaps of ninety minutes or more collapse to weight 15. The 60-minute gap before
    // nine keeps its length as its weight.
    const TimelineTimeScale scale(8, 21, busyDay, true);
    EXPECT_EQ(scale.segments, (std::vector<Segment>{{480, 540, 60, false},
                                                    {540, 720, 180, false},
                                                    {720, 900, 15, true},
                                                    {900, 960, 60, false},
                                                    {960, 1260, 15, true}}));
}

TEST(TimelineTimeScale, PositionsDivideByTheTotalWeight)
{
    // The weights are 60 + 180 + 15 + 60 + 15 = 330. For example, 800 lies 80 of 180 minutes into
    // the collapsed 720–900 segment, so it is 15 × 80 / 180 past 240. Minutes outside the range
    // clamp to 0 and 1.
    const TimelineTimeScale scale(HourRange{8, 21}, busyDay, true);
    const struct {
        double minute;
        double position;
    } cases[] = {
        {0, 0},
        {479.5, 0},
        {480, 0},
        {540, 60.0 / 330},
        {600, 120.0 / 330},
        {720, 240.0 / 330},
        {800, (240 + 15 * 80.0 / 180) / 330},
        {900, 255.0 / 330},
        {960, 315.0 / 330},
        {1110, (315 + 7.5) / 330},
        {1260, 1},
        {1440.5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minute);
        EXPECT_DOUBLE_EQ(scale.position(c.minute), c.position);
    }
    // These are rounded forms of the exact fractions above, for a reader checking by hand: 60/330,
    // 246.67/330 and 315/330.
    EXPECT_NEAR(scale.position(540), 0.1818, 1e-4);
    EXPECT_NEAR(scale.position(800), 0.7475, 1e-4);
    EXPECT_NEAR(scale.position(960), 0.9545, 1e-4);
}

TEST(TimelineTimeScale, SingleSegmentsMapMinutesLinearlyWhateverTheirWeight)
{
    // Each case yields exactly one segment, so positions stay linear over the range whatever
    // weight that segment carries. Even a collapsed weight of 15 gives 600 the position 120/780.
    const struct {
        const char* what;
        TimelineTimeScale scale;
        Segment segment;
        double positionOf600;
    } cases[] = {
        {"collapse off", {8, 21, busyDay, false}, {480, 1260, 780, false}, 120.0 / 780},
        {"collapse on, nothing in range", {8, 21, {}, true}, {480, 1260, 15, true}, 120.0 / 780},
        {"collapse on, one free hour", {9, 10, {}, true}, {540, 600, 60, false}, 1},
        {"collapse on, events outside the range", {10, 12, spans({{540, 600}, {720, 800}}), true},
         {600, 720, 15, true}, 0},
        {"one busy stretch over the range", {8, 9, spans({{400, 600}}), true}, {480, 540, 60, false}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.scale.segments, std::vector<Segment>{c.segment});
        // A quarter of the way through the lone segment must land at 0.25.
        EXPECT_DOUBLE_EQ(c.scale.position(c.segment.start + (c.segment.end - c.segment.start) / 4), 0.25);
        EXPECT_DOUBLE_EQ(c.scale.position(600), c.positionOf600);
    }
}

TEST(TimelineTimeScale, TheNinetyMinuteThresholdIsInclusive)
{
    const struct {
        double gapEnd;
        Segment gap;
    } cases[] = {
        {590, {500, 590, 15, true}},
        {589, {500, 589, 89, false}},
        {589.5, {500, 589.5, 89.5, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gapEnd);
        // A free gap of exactly ninety minutes (500–590) collapses. Gaps of 89 or 89.5 keep their
        // length as their weight, so fractional minutes pass through unrounded.
        const TimelineTimeScale scale(8, 12, spans({{480, 500}, {c.gapEnd, 720}}), true);
        EXPECT_EQ(scale.segments, (std::vector<Segment>{{480, 500, 20, false}, c.gap, {c.gapEnd, 720, 720 - c.gapEnd, false}}));
    }
}

TEST(TimelineTimeScale, ClipsToTheRangeAndLeavesOutPlacementsThatOnlyTouchIt)
{
    // Spans that reach into the range are clipped to 480 and 1260. Spans ending exactly at 480 or
    // starting exactly at 1260 add no busy time, so 510–1200 stays one collapsed gap.
    const TimelineTimeScale scale(8, 21, spans({{300, 480}, {420, 510}, {1200, 1320}, {1260, 1300}}), true);
    EXPECT_EQ(scale.segments,
              (std::vector<Segment>{{480, 510, 30, false}, {510, 1200, 15, true}, {1200, 1260, 60, false}}));
}

TEST(TimelineTimeScale, OneScaleForSeveralDaysCollapsesOnlyWhereAllAreFree)
{
    const TimelineFixture f = TimelineFixture::berlin();
    const std::vector<AgendaEvent> events{timedEvent("monday", f.at(9), f.at(10)),
                                          timedEvent("tuesday", f.at(14, 0, 0, 1), f.at(15, 0, 0, 1))};
    // Placements of both days are pooled into one list. A minute counts as busy if either day is
    // busy then, so only 600–840 and 900–1260 collapse. The free hour 480–540 and the Monday hour
    // 540–600 stay as two separate segments.
    auto placements = TimelineLayout::placements(events, f.day, f.calendar);
    for (const TimelinePlacement& p : TimelineLayout::placements(events, f.dayAfter(1), f.calendar))
        placements.push_back(p);
    const TimelineTimeScale scale(TimelineLayout::hourRange(snapshotOf(f, events), {f.day, f.dayAfter(1)}),
                                  placements, true);
    EXPECT_EQ(scale.segments, (std::vector<Segment>{{480, 540, 60, false},
                                                    {540, 600, 60, false},
                                                    {600, 840, 15, true},
                                                    {840, 900, 60, false},
                                                    {900, 1260, 15, true}}));
}

TEST(TimelineTimeScale, EmptyOrInvertedRangesPositionEverythingAtTheTop)
{
    // A zero-length or inverted range gives one segment whose weight is zero or negative. Every
    // minute then maps to 0 instead of dividing by that weight.
    for (const bool collapse : {false, true}) {
        SCOPED_TRACE(collapse);
        const TimelineTimeScale empty(9, 9, busyDay, collapse);
        EXPECT_EQ(empty.segments, (std::vector<Segment>{{540, 540, 0, false}}));
        const TimelineTimeScale inverted(10, 9, busyDay, collapse);
        EXPECT_EQ(inverted.segments, (std::vector<Segment>{{600, 540, -60, false}}));
        for (const double minute : {0.0, 540.0, 570.0, 1440.0}) {
            EXPECT_EQ(empty.position(minute), 0);
            EXPECT_EQ(inverted.position(minute), 0);
        }
    }
}

TEST(TimelineTimeScale, SegmentsCoverTheRangeAndPositionsNeverGoBack)
{
    // This is a fixed seed, so every run draws the same 200 random rounds. Spans may run past
    // minute 1440.
    std::mt19937 random(1440);
    std::uniform_int_distribution<int> count(0, 12), minute(0, 1440), length(1, 200), hour(0, 23);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::pair<double, double>> minutes;
        for (int i = count(random); i > 0; --i) {
            const double start = minute(random);
            minutes.emplace_back(start, start + length(random));
        }
        const int lower = hour(random);
        // The upper hour lies between lower + 1 and 24, so the range is never empty.
        const TimelineTimeScale scale(lower, lower + 1 + hour(random) % (24 - lower), spans(minutes), true);
        ASSERT_FALSE(scale.segments.empty());
        EXPECT_EQ(scale.segments.front().start, lower * 60.0);
        for (std::size_t i = 1; i < scale.segments.size(); ++i)
            EXPECT_EQ(scale.segments[i].start, scale.segments[i - 1].end);
        double previous = 0;
        // Every 7.5 minutes across the whole day, positions must never decrease and never pass 1.
        for (double m = 0; m <= 1440; m += 7.5) {
            const double position = scale.position(m);
            EXPECT_GE(position, previous);
            EXPECT_LE(position, 1);
            previous = position;
        }
    }
}

} // namespace
