#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AgendaSnapshot.h"
#include "Environment.h"
#include "HourRange.h"
#include "Moment.h"
#include "SceneMemo.h"
#include "SharedSnapshot.h"
#include "TimelineTimeScale.h"
#include "View.h"

// The hour grid of a timeline: the hour gutter with its labels, hour lines, the shaded
// bands of collapsed free time, one day column per shown day and the current-time marker
// in today's column. One time scale serves all columns, so free time collapses only
// where every shown day is free.
//     TimelineGrid{snapshot, days, {8, 21}, date, week}
struct TimelineGrid {
    SharedSnapshot snapshot;  // after the design's filter
    std::vector<Moment> days; // never empty, in display order
    HourRange range;          // the visible hours, upper above lower
    Moment date;              // the instant rendered
    bool week = false;        // the week timeline
    // Where the day columns are remembered between related layouts (the entries of one
    // widget timeline); none: every layout draws them afresh.
    std::shared_ptr<viewkit::SceneMemo> memo = nullptr;

    // Points of the grid offered `width` × `height` for `dayCount` columns.
    struct Geometry {
        static constexpr double gutter = 27; // the hour labels' width
        double plotWidth = 1;
        double plotHeight = 1;
        double columnWidth = 1;

        Geometry(double width, double height, std::size_t dayCount);
        double columnX(std::size_t index) const;
    };

    // The time scale of all shown days' timed events over the visible hours.
    TimelineTimeScale scale(bool collapseFreeTime) const;
    // Every third hour when an hour is less than 17 points high, else every second one.
    static std::int64_t hourStep(double plotHeight, HourRange range);
    // The labelled hours from the lower bound by `step`, up to and including the upper
    // bound, without those inside a collapsed band (an hour on a band's edge keeps its label).
    static std::vector<std::int64_t> labelledHours(HourRange range, std::int64_t step, const TimelineTimeScale& scale);
    // "08", "24".
    static std::string hourLabel(std::int64_t hour);
    // The current minute in the column of `day`, when `date` lies on that day within the
    // visible hours (both ends included).
    std::optional<double> nowMinute(Moment day) const;

    viewkit::View body(const viewkit::Environment& environment) const;

private:
    // The placements of each shown day, in `days` order. They refer to this grid's
    // snapshot, which a temporary grid may hold the last share of.
    std::vector<std::vector<TimelinePlacement>> dayPlacements() const&;
    std::vector<std::vector<TimelinePlacement>> dayPlacements() const&& = delete;
    static TimelineTimeScale scale(HourRange range, const std::vector<std::vector<TimelinePlacement>>& dayPlacements,
                                   bool collapseFreeTime);
    // The grid laid out in `size`.
    viewkit::View layout(viewkit::Size size, const viewkit::Environment& environment) const;
};
