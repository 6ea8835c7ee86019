/*
 * Checks how TimelineLayout::placements assigns lanes to timed events on one Berlin day. Events
 * linked by overlap form a cluster. Each event takes the lowest lane whose previous event ended by
 * its start, and every event in a cluster shares that cluster's lane count. Hand-built cases cover
 * ordering, lane reuse and an unbounded number of lanes. A seeded random test then compares the
 * engine with a linear reference sweep.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "TimelineFixture.h"
#include "TimelineLayout.h"

namespace {

TEST(TimelineLanes, ReusesFreedLanesAndStartsANewClusterWhenAllHaveEnded)
{
    const TimelineFixture f = TimelineFixture::berlin();
    std::vector<AgendaEvent> events = f.fourEvents();
    // A and B overlap. C takes lane 0 at 10:00 because A ends exactly then, so two lanes are
    // enough. D starts at 11:00, when B, the last to end, ends, so it opens a cluster of one.
    const std::vector<ExpectedSpan> expected{
        {"A", 540, 600, 0, 2}, {"B", 570, 660, 1, 2}, {"C", 600, 630, 0, 2}, {"D", 660, 720, 0, 1}};
    expectSpans(f.place(events), expected);
    // The input order does not matter when starts differ.
    std::reverse(events.begin(), events.end());
    expectSpans(f.place(events), expected);
}

TEST(TimelineLanes, EqualStartsPutTheLongerEventFirstAndEqualEventsKeepTheirOrder)
{
    const TimelineFixture f = TimelineFixture::berlin();
    // When starts are equal, the longer event comes first and takes lane 0.
    expectSpans(f.place({timedEvent("short", f.at(9), f.at(9, 30)), timedEvent("long", f.at(9), f.at(10))}),
                     {{"long", 540, 600, 0, 2}, {"short", 540, 570, 1, 2}});
    // Identical events keep their input order, not the order of their ids.
    expectSpans(f.place({timedEvent("z", f.at(9), f.at(10)), timedEvent("a", f.at(9), f.at(10)),
                              timedEvent("m", f.at(9), f.at(10))}),
                     {{"z", 540, 600, 0, 3}, {"a", 540, 600, 1, 3}, {"m", 540, 600, 2, 3}});
}

TEST(TimelineLanes, TakesTheLowestFreeLaneAndCountsTheMostConcurrentEvents)
{
    const TimelineFixture f = TimelineFixture::berlin();
    // Lane 2 is freed at 10:30 and lane 1 at 11:00: at 11:00 the lower one is taken first.
    expectSpans(f.place({timedEvent("A", f.at(9), f.at(11)), timedEvent("B", f.at(9), f.at(10)),
                              timedEvent("C", f.at(9), f.at(12)), timedEvent("D", f.at(10), f.at(10, 30)),
                              timedEvent("E", f.at(11), f.at(11, 30)), timedEvent("F", f.at(11), f.at(11, 15))}),
                     {{"C", 540, 720, 0, 3}, {"A", 540, 660, 1, 3}, {"B", 540, 600, 2, 3},
                      {"D", 600, 630, 2, 3}, {"E", 660, 690, 1, 3}, {"F", 660, 675, 2, 3}});
}

TEST(TimelineLanes, TouchingEventsFormSeparateClustersAndLanesAreNotCapped)
{
    const TimelineFixture f = TimelineFixture::berlin();
    std::vector<AgendaEvent> events{timedEvent("before", f.at(8), f.at(9))};
    std::vector<ExpectedSpan> expected{{"before", 480, 540, 0, 1}};
    for (int i = 0; i < 12; ++i) {
        // p0 through p11 all start at 09:00 and end 12 − i seconds after 10:00. Their lengths fall
        // as i rises, so they stay in input order and each takes its own lane, twelve in all.
        const std::string id = 'p' + std::to_string(i);
        events.push_back(timedEvent(id, f.at(9), f.at(10, 0, 12 - i)));
        // Seconds become fractions of a minute: p0 ends at 600 + 12/60 = 600.2.
        expected.push_back({id, 540, 600 + (12 - i) / 60.0, i, 12});
    }
    // This event starts at 10:00:12, exactly when the longest p ends, so it opens a new cluster.
    events.push_back(timedEvent("after", f.at(10, 0, 12), f.at(10, 30)));
    expected.push_back({"after", 600.2, 630, 0, 1});
    expectSpans(f.place(events), expected);
}

// The sweep exactly as the timelines define it, with a linear search of the lane ends;
// the engine finds the same lanes with heaps.
std::vector<TimelinePlacement> referenceLanes(std::vector<TimelinePlacement> sorted)
{
    std::vector<TimelinePlacement> result, cluster;
    std::vector<double> laneEnds;
    // −1 is below every minute, so the first placement flushes an empty cluster, which adds
    // nothing.
    double clusterEnd = -1;
    const auto flush = [&] {
        for (TimelinePlacement& p : cluster) {
            // A cluster's count is the number of lanes it opened, and never less than 1.
            p.laneCount = std::max<std::int64_t>(static_cast<std::int64_t>(laneEnds.size()), 1);
            result.push_back(p);
        }
        cluster.clear();
        laneEnds.clear();
        clusterEnd = -1;
    };
    for (TimelinePlacement p : sorted) {
        // Using >= means an event that starts exactly when the cluster ends begins a new cluster.
        if (p.startMinute >= clusterEnd)
            flush();
        // The first lane whose end is at or before this start is the lowest free lane. If there is
        // none, a new lane is appended.
        const auto free = std::find_if(laneEnds.begin(), laneEnds.end(), [&](double end) { return end <= p.startMinute; });
        p.lane = free - laneEnds.begin();
        if (free == laneEnds.end())
            laneEnds.push_back(p.endMinute);
        else
            *free = p.endMinute;
        cluster.push_back(p);
        clusterEnd = std::max(clusterEnd, p.endMinute);
    }
    flush();
    return result;
}

TEST(TimelineLanes, MatchTheLinearSweepOnRandomDays)
{
    const TimelineFixture f = TimelineFixture::berlin();
    std::mt19937 random(20260305);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        std::uniform_int_distribution<int> count(0, 40), quarter(0, 95), length(0, 12);
        std::vector<AgendaEvent> events;
        for (int i = count(random); i > 0; --i) {
            // Starts fall on quarter hours, from 00:00 to 23:45. Lengths run from zero to three
            // hours, so some events end past the day or have no length.
            const Moment start = f.day + quarter(random) * 900.0;
            events.push_back(timedEvent(std::to_string(i), start, start + length(random) * 900.0));
        }
        const auto placed = f.place(events);
        // The engine's own output is fed back in, which keeps its sort order, so only lanes and
        // counts need comparing.
        const auto expected = referenceLanes(placed);
        ASSERT_EQ(ids(placed), ids(expected));
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].lane, expected[i].lane);
            EXPECT_EQ(placed[i].laneCount, expected[i].laneCount);
        }
    }
}

} // namespace
