#include <gtest/gtest.h>

#include <cstdint>

#include "TimelineFixture.h"
#include "TimelineLayout.h"

namespace {

TEST(TimelineBlocks, ColumnsGiveOneBlockPerPlacementInItsLane)
{
    const TimelineFixture f = TimelineFixture::berlin();
    const auto blocks = TimelineLayout::blocks(f.place(f.fourEvents()), AgendaOverlap::columns);
    expectSpans(blocks, {{"A", 540, 600, 0, 2}, {"B", 570, 660, 1, 2}, {"C", 600, 630, 0, 2}, {"D", 660, 720, 0, 1}});
    EXPECT_EQ(blocks[1].events.front()->title, "Event B");
}

TEST(TimelineBlocks, GroupedMergesChainsOfOverlapsButNotTouchingEvents)
{
    const TimelineFixture f = TimelineFixture::berlin();
    const auto blocks = TimelineLayout::blocks(f.place(f.fourEvents()), AgendaOverlap::grouped);
    expectSpans(blocks, {{"A|B|C", 540, 660, 0, 1}, {"D", 660, 720, 0, 1}});
    ASSERT_EQ(blocks[0].events.size(), 3u);
    EXPECT_EQ(blocks[0].events[2]->id, "C");
}

TEST(TimelineBlocks, GroupedExtendsTheBlockToTheLatestEndAndSortsByStart)
{
    const TimelineFixture f = TimelineFixture::berlin();
    auto placements = f.place({timedEvent("long", f.at(9), f.at(12)), timedEvent("inner", f.at(9, 30), f.at(10)),
                               timedEvent("tail", f.at(11, 30), f.at(13)), timedEvent("lone", f.at(14), f.at(14, 1))});
    // Placements in another order are sorted by start (equal starts keep their order).
    std::swap(placements[0], placements[3]);
    expectSpans(TimelineLayout::blocks(placements, AgendaOverlap::grouped),
                 {{"long|inner|tail", 540, 780, 0, 1}, {"lone", 840, 841, 0, 1}});
}

TEST(TimelineBlocks, NoPlacementsGiveNoBlocks)
{
    EXPECT_TRUE(TimelineLayout::blocks({}, AgendaOverlap::columns).empty());
    EXPECT_TRUE(TimelineLayout::blocks({}, AgendaOverlap::grouped).empty());
}

} // namespace
