#pragma once

#include <cstdint>
#include <vector>

#include "HourRange.h"
#include "TimelinePlacement.h"

// The vertical scale shared by all day columns of one timeline. It maps minutes of the
// day to fractions of the plotted height. With free time collapsed, every stretch of 90
// or more minutes in which no shown day has an event is drawn as high as 15 minutes;
// busy time and shorter gaps keep their true proportions to each other.
struct TimelineTimeScale {
    // A stretch of the visible range. `weight` is its drawn length in minute units.
    struct Segment {
        double start = 0;
        double end = 0;
        double weight = 0;
        bool collapsed = false; // a free stretch of 90 minutes or more, weight 15

        bool operator==(const Segment&) const = default;
    };

    // Contiguous and ascending, covering the visible range from `lower`:00 to `upper`:00.
    std::vector<Segment> segments;

    // The scale of the hours `lower` to `upper` (inclusive) for the placements of all shown
    // days; without `collapseFreeTime` it is one linear segment.
    TimelineTimeScale(std::int64_t lower, std::int64_t upper,
                      const std::vector<TimelinePlacement>& placements, bool collapseFreeTime);
    TimelineTimeScale(HourRange range, const std::vector<TimelinePlacement>& placements, bool collapseFreeTime)
        : TimelineTimeScale(range.lower, range.upper, placements, collapseFreeTime) {}

    // The vertical fraction of `minute`: 0 at the top of the visible range, 1 at its
    // bottom; minutes outside the range map to the nearer edge. 0 everywhere for a scale
    // without positive total weight.
    double position(double minute) const;
};
