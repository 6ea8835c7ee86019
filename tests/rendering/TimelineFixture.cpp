/*
 * Builds the one-day fixture that the timeline engine tests share, plus small helpers around it. A
 * fixture pairs a zone's Calendar with a moment of one day. at and dayAfter derive wall-clock
 * moments from that pair through the calendar's day arithmetic, not by adding seconds. place hands
 * event lists to TimelineLayout::placements and keeps those lists alive for the rest of the run.
 * The free functions build events and snapshots, expectSpans compares placements or blocks field
 * by field, and the PrintTo overloads let gtest print ranges and segments.
 */
#include "TimelineFixture.h"

#include <gtest/gtest.h>

#include <deque>

#include "TimelineLayout.h"

namespace {

// Placements and blocks share the fields that the expectations name.
template <typename Span>
void expectSpansOf(const std::vector<Span>& actual, const std::vector<ExpectedSpan>& expected)
{
    // ASSERT returns from the helper on a size mismatch, so the loop below never indexes past
    // either vector.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Every failure below is tagged with the expected id, so a mismatch can be traced to one
        // span.
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(actual[i].id(), expected[i].id);
        // Minutes carry fractions from seconds, for example 555.5 for 09:15:30, so they are
        // compared within a few ULPs rather than exactly.
        EXPECT_DOUBLE_EQ(actual[i].startMinute, expected[i].startMinute);
        EXPECT_DOUBLE_EQ(actual[i].endMinute, expected[i].endMinute);
        EXPECT_EQ(actual[i].lane, expected[i].lane);
        EXPECT_EQ(actual[i].laneCount, expected[i].laneCount);
    }
}

} // namespace

TimelineFixture TimelineFixture::berlin()
{
    return inZone("Europe/Berlin", 2026, 3, 5);
}

TimelineFixture TimelineFixture::inZone(const std::string& zoneID, int year, int month, int day)
{
    const Calendar calendar = Calendar::inZone(zoneID);
    // at and dayAfter re-derive day starts through startOfDay, so they do not depend on what time
    // of day calendar.date returns.
    return {calendar, calendar.date(year, month, day)};
}

Moment TimelineFixture::at(int hour, int minute, int second, int dayOffset) const
{
    // The time is set on the start that dayAfter finds. For example, at(1, 30, 0, 1) is 01:30 on
    // the next day, not 25.5 hours after this day's start.
    return calendar.settingTime(hour, minute, second, dayAfter(dayOffset));
}

Moment TimelineFixture::dayAfter(int dayOffset) const
{
    // Not the same wall-clock time: where a day starts after a gap at midnight, the next
    // day still starts at 00:00.
    return calendar.startOfDay(calendar.addingDays(dayOffset, day));
}

std::vector<AgendaEvent> TimelineFixture::fourEvents() const
{
    return {timedEvent("A", at(9), at(10)), timedEvent("B", at(9, 30), at(11)), timedEvent("C", at(10), at(10, 30)),
            timedEvent("D", at(11), at(12))};
}

std::vector<TimelinePlacement> TimelineFixture::place(const std::vector<AgendaEvent>& events) const
{
    // Placements refer to their events, and tests place lists made on the spot: every list
    // placed here is kept until the tests end.
    static std::deque<std::vector<AgendaEvent>> placedLists;
    // A deque is used because emplace_back never moves the lists already stored, so placements
    // returned by earlier calls keep pointing at live events. Each call adds one copy, and nothing
    // is ever removed.
    return TimelineLayout::placements(placedLists.emplace_back(events), day, calendar);
}

AgendaEvent timedEvent(std::string id, Moment start, Moment end)
{
    AgendaEvent event;
    // The title is built before id is moved from, because the move leaves id unspecified.
    event.title = "Event " + id;
    event.id = std::move(id);
    event.start = start;
    event.end = end;
    return event;
}

AgendaEvent allDayEvent(std::string id, Moment dayStart, Moment nextDayStart)
{
    // Only the flag differs from a timed event, so start and end are exactly what the caller
    // passes.
    AgendaEvent event = timedEvent(std::move(id), dayStart, nextDayStart);
    event.allDay = true;
    return event;
}

AgendaSnapshot snapshotOf(const TimelineFixture& fixture, std::vector<AgendaEvent> events)
{
    AgendaSnapshot snapshot;
    // The zone comes from the fixture's calendar, so code that reads days from the snapshot uses
    // the same zone as the fixture.
    snapshot.timeZoneID = fixture.calendar.timeZoneID();
    snapshot.connected = true;
    snapshot.events = std::move(events);
    return snapshot;
}

std::vector<std::string> ids(const std::vector<TimelinePlacement>& placements)
{
    std::vector<std::string> result;
    for (const TimelinePlacement& p : placements)
        result.push_back(p.id());
    return result;
}

void PrintTo(const HourRange& range, std::ostream* out)
{
    *out << range.lower << "..." << range.upper;
}

void PrintTo(const TimelineTimeScale::Segment& segment, std::ostream* out)
{
    *out << "{" << segment.start << "-" << segment.end << " weight " << segment.weight
         << (segment.collapsed ? " collapsed}" : "}");
}

void expectSpans(const std::vector<TimelinePlacement>& actual, const std::vector<ExpectedSpan>& expected)
{
    expectSpansOf(actual, expected);
}

void expectSpans(const std::vector<TimelineBlock>& actual, const std::vector<ExpectedSpan>& expected)
{
    expectSpansOf(actual, expected);
}
