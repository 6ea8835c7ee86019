#pragma once

#include <optional>
#include <string>

#include "SharedSnapshot.h"
#include "DesignEnums.h"
#include "Environment.h"
#include "Moment.h"
#include "TimelineBlock.h"
#include "TimelinePlacement.h"
#include "TimelineTimeScale.h"
#include "View.h"
#include "WidgetOptions.h"

// One day column of a timeline: the day's timed events as blocks placed by the shared
// time scale, side by side in their lanes or merged into group blocks, over a
// "Refresh to load" hint when the saved agenda does not cover the day. Clipped to the
// column, so blocks that run past the visible hours are cut at its edges.
//     TimelineDayEvents{snapshot, day, date, scale, columnWidth, plotHeight, week}
struct TimelineDayEvents {
    SharedSnapshot snapshot; // after the design's filter
    Moment day;              // start of the column's day in the snapshot calendar
    Moment date;             // the instant rendered
    TimelineTimeScale scale; // shared by all columns of the timeline
    double width = 0;
    double height = 0; // the plot's height
    bool week = false; // a column of the week timeline
    // The day's placements when the grid has already worked them out for its time
    // scale (of the events of `snapshot`); else the column places the day's events itself.
    std::optional<std::vector<TimelinePlacement>> placements = std::nullopt;

    // Where a block is drawn in its column, in points from the column's top-left corner.
    struct BlockFrame {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;

        bool operator==(const BlockFrame&) const = default;
    };

    // The gap around blocks by the design's spacing: 0.5, 1 or 2.5 points.
    static double inset(AgendaSpacing spacing);
    // The frame of `block` in a column of `width` × `height`, or nothing when the block
    // lies wholly outside the visible hours. The inset is taken off both sides and off the
    // bottom only; a block is never narrower or lower than 3 points.
    static std::optional<BlockFrame> frame(const TimelineBlock& block, const TimelineTimeScale& scale, double width,
                                           double height, double inset);

    // The blocks of the column's day for the design's overlap option; they refer to the
    // events of `snapshot`, which a temporary column may hold the last share of.
    std::vector<TimelineBlock> blocks(AgendaOverlap overlap) const&;
    std::vector<TimelineBlock> blocks(AgendaOverlap overlap) const&& = delete;

    // Names everything the column's drawing depends on besides the environment's built-in
    // values (the day, the size, the scale, the design's options, the coverage and web
    // link of the day, and every field of the day's timed events with whether each is
    // past at `date`): columns with equal keys draw the same.
    std::string memoKey(const WidgetOptions& options) const;

    viewkit::View body(const viewkit::Environment& environment) const;
};
