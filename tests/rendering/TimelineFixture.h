#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "AgendaEvent.h"
#include "AgendaSnapshot.h"
#include "Calendar.h"
#include "Moment.h"
#include "HourRange.h"
#include "TimelineBlock.h"
#include "TimelinePlacement.h"
#include "TimelineTimeScale.h"

// One day of an explicit zone for the engine tests, with short ways to name wall-clock
// times on it and on the days around it.
struct TimelineFixture {
    Calendar calendar;
    Moment day; // the day's start

    // Thursday 5 March 2026 in Europe/Berlin (winter time, a 24-hour day).
    static TimelineFixture berlin();
    static TimelineFixture inZone(const std::string& zoneID, int year, int month, int day);

    // The wall-clock time hour:minute:second, `dayOffset` days after the fixture's day.
    Moment at(int hour, int minute = 0, int second = 0, int dayOffset = 0) const;
    // The day `dayOffset` days after the fixture's day (its start).
    Moment dayAfter(int dayOffset) const;
    // Four events of the day that share lanes: A 09:00–10:00, B 09:30–11:00,
    // C 10:00–10:30 and D 11:00–12:00.
    std::vector<AgendaEvent> fourEvents() const;
    // The placements of `events` on the fixture's day; the fixture keeps a copy of the
    // events for them to refer to.
    std::vector<TimelinePlacement> place(const std::vector<AgendaEvent>& events) const;
};

AgendaEvent timedEvent(std::string id, Moment start, Moment end);
AgendaEvent allDayEvent(std::string id, Moment dayStart, Moment nextDayStart);

// A connected snapshot of `events` in the fixture's zone.
AgendaSnapshot snapshotOf(const TimelineFixture& fixture, std::vector<AgendaEvent> events);

// The ids of the placements, in order.
std::vector<std::string> ids(const std::vector<TimelinePlacement>& placements);

// What a placement or block should be: its id, minutes and lane.
struct ExpectedSpan {
    std::string id;
    double startMinute;
    double endMinute;
    std::int64_t lane;
    std::int64_t laneCount;
};

// Checks the placements or blocks against `expected`, in order.
void expectSpans(const std::vector<TimelinePlacement>& actual, const std::vector<ExpectedSpan>& expected);
void expectSpans(const std::vector<TimelineBlock>& actual, const std::vector<ExpectedSpan>& expected);

// Readable test failures.
void PrintTo(const HourRange& range, std::ostream* out);
void PrintTo(const TimelineTimeScale::Segment& segment, std::ostream* out);
