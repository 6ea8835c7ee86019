#include "TimelineTimeScale.h"

#include <algorithm>

namespace {

using Segment = TimelineTimeScale::Segment;

// A free stretch this long or longer is collapsed (the bound is inclusive) and drawn as
// high as `collapsedWeight` minutes.
constexpr double collapseThreshold = 90;
constexpr double collapsedWeight = 15;

struct Interval {
    double start;
    double end;
};

// The time in which some placement runs, clipped to [lower, upper] and merged into
// ascending, disjoint intervals. Touching intervals merge too.
std::vector<Interval> busyIntervals(const std::vector<TimelinePlacement>& placements, double lower, double upper)
{
    std::vector<Interval> clipped;
    for (const TimelinePlacement& p : placements) {
        if (p.endMinute > lower && p.startMinute < upper)
            clipped.push_back({std::max(p.startMinute, lower), std::min(p.endMinute, upper)});
    }
    std::stable_sort(clipped.begin(), clipped.end(),
                     [](const Interval& a, const Interval& b) { return a.start < b.start; });
    std::vector<Interval> merged;
    for (const Interval& interval : clipped) {
        if (!merged.empty() && merged.back().end >= interval.start)
            merged.back().end = std::max(merged.back().end, interval.end);
        else
            merged.push_back(interval);
    }
    return merged;
}

Segment freeSegment(double start, double end)
{
    const double length = end - start;
    if (length >= collapseThreshold)
        return {.start = start, .end = end, .weight = collapsedWeight, .collapsed = true};
    return {.start = start, .end = end, .weight = length, .collapsed = false};
}

Segment linearSegment(double start, double end)
{
    return {.start = start, .end = end, .weight = end - start, .collapsed = false};
}

// Busy intervals keep their length; the free stretches between and around them may
// collapse.
std::vector<Segment> collapsingSegments(const std::vector<TimelinePlacement>& placements, double lower, double upper)
{
    std::vector<Segment> segments;
    double cursor = lower;
    for (const Interval& busy : busyIntervals(placements, lower, upper)) {
        if (busy.start > cursor)
            segments.push_back(freeSegment(cursor, busy.start));
        segments.push_back(linearSegment(busy.start, busy.end));
        cursor = busy.end;
    }
    if (upper > cursor)
        segments.push_back(freeSegment(cursor, upper));
    return segments;
}

} // namespace

TimelineTimeScale::TimelineTimeScale(std::int64_t lower, std::int64_t upper,
                                     const std::vector<TimelinePlacement>& placements, bool collapseFreeTime)
{
    const double lowerMinute = static_cast<double>(lower) * 60;
    const double upperMinute = static_cast<double>(upper) * 60;
    if (collapseFreeTime)
        segments = collapsingSegments(placements, lowerMinute, upperMinute);
    // Nothing to collapse in an empty or inverted range: it stays one plain segment.
    if (segments.empty())
        segments.push_back(linearSegment(lowerMinute, upperMinute));
}

double TimelineTimeScale::position(double minute) const
{
    double total = 0;
    for (const Segment& segment : segments)
        total += segment.weight;
    if (segments.empty() || total <= 0)
        return 0;
    if (minute <= segments.front().start)
        return 0;
    if (minute >= segments.back().end)
        return 1;
    double before = 0;
    for (const Segment& segment : segments) {
        if (segment.end >= minute)
            return (before + segment.weight * (minute - segment.start) / (segment.end - segment.start)) / total;
        before += segment.weight;
    }
    return 1;
}
