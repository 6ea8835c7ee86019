#include "TimelineLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <queue>
#include <utility>

namespace {

constexpr double minutesPerDay = 1440;

// `minute` for a day whose interval is already known, so that a day's events look the
// day up once.
double minuteIn(Moment date, const DateInterval& day, const Calendar& calendar)
{
    if (date <= day.start)
        return 0;
    if (date >= day.end)
        return minutesPerDay;
    const DateComponents c = calendar.components(date); // whole seconds
    return c.hour * 60.0 + c.minute + c.second / 60.0;
}

// Both comparisons strict: an event ending at the day's first instant, or starting at the
// next day's, is not on the day.
bool isTimedOnDay(const AgendaEvent& event, const DateInterval& day)
{
    return !event.allDay && event.start < day.end && event.end > day.start;
}

// Where a kept event lies on the day, and which event it is. The sort moves these small
// records; the events themselves are copied once, into the sorted placements.
struct DaySpan {
    double startMinute;
    double endMinute;
    std::size_t index;
};

DaySpan span(const AgendaEvent& event, std::size_t index, const DateInterval& day, const Calendar& calendar)
{
    const double start = minuteIn(event.start, day, calendar);
    // Every event is at least one minute long, so a zero-length event still shows.
    return {start, std::max(start + 1, minuteIn(event.end, day, calendar)), index};
}

// Earlier start first; on equal starts the longer event first. Equal spans keep their
// input order through a stable sort.
bool startsBefore(const DaySpan& a, const DaySpan& b)
{
    if (a.startMinute != b.startMinute)
        return a.startMinute < b.startMinute;
    return a.endMinute > b.endMinute;
}

// The lanes of the cluster being swept. A lane is free again from the very minute its last
// event ends. Because placements arrive by ascending start, a lane once free stays free
// until it is taken, so two heaps find the lowest free lane in logarithmic time: lanes
// still running, by end, and lanes free again, by number.
class ClusterLanes {
public:
    std::int64_t take(double start, double end)
    {
        while (!running_.empty() && running_.top().first <= start) {
            free_.push(running_.top().second);
            running_.pop();
        }
        std::int64_t lane = opened_;
        if (free_.empty())
            ++opened_;
        else {
            lane = free_.top();
            free_.pop();
        }
        running_.emplace(end, lane);
        return lane;
    }

    std::int64_t opened() const { return opened_; }

private:
    using LaneEnd = std::pair<double, std::int64_t>;
    // Earliest end on top; lanes ending together leave together, so ties need no order.
    struct EndsLater {
        bool operator()(const LaneEnd& a, const LaneEnd& b) const { return a.first > b.first; }
    };
    std::priority_queue<LaneEnd, std::vector<LaneEnd>, EndsLater> running_;
    std::priority_queue<std::int64_t, std::vector<std::int64_t>, std::greater<>> free_;
    std::int64_t opened_ = 0;
};

// Gives every placement of the sorted list its lane and its cluster's lane count, in
// place. A cluster is a maximal run in which each placement starts before the largest end
// seen so far in the run; one that starts exactly when all before it have ended begins a
// new cluster.
void assignLanes(std::vector<TimelinePlacement>& sorted)
{
    std::size_t clusterBegin = 0;
    double clusterEnd = -1;
    ClusterLanes lanes;
    const auto closeCluster = [&](std::size_t clusterEndIndex) {
        for (std::size_t i = clusterBegin; i < clusterEndIndex; ++i)
            sorted[i].laneCount = std::max<std::int64_t>(lanes.opened(), 1);
        clusterBegin = clusterEndIndex;
        clusterEnd = -1;
        lanes = ClusterLanes();
    };
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        TimelinePlacement& p = sorted[i];
        if (p.startMinute >= clusterEnd)
            closeCluster(i);
        p.lane = lanes.take(p.startMinute, p.endMinute);
        clusterEnd = std::max(clusterEnd, p.endMinute);
    }
    closeCluster(sorted.size());
}

TimelineBlock singleBlock(const TimelinePlacement& p, std::int64_t lane, std::int64_t laneCount)
{
    // Not `.events = {p.event}`: an initializer list would copy the event twice.
    TimelineBlock block{
        .events = {}, .startMinute = p.startMinute, .endMinute = p.endMinute, .lane = lane, .laneCount = laneCount};
    block.events.push_back(p.event);
    return block;
}

std::vector<TimelineBlock> columnBlocks(const std::vector<TimelinePlacement>& placements)
{
    std::vector<TimelineBlock> result;
    result.reserve(placements.size());
    for (const TimelinePlacement& p : placements)
        result.push_back(singleBlock(p, p.lane, p.laneCount));
    return result;
}

// Chains of overlapping events become one full-width block. Only a strict overlap joins:
// an event that starts exactly when the block ends starts a block of its own.
std::vector<TimelineBlock> groupedBlocks(const std::vector<TimelinePlacement>& placements)
{
    std::vector<const TimelinePlacement*> byStart;
    byStart.reserve(placements.size());
    for (const TimelinePlacement& p : placements)
        byStart.push_back(&p);
    std::stable_sort(byStart.begin(), byStart.end(), [](const TimelinePlacement* a, const TimelinePlacement* b) {
        return a->startMinute < b->startMinute;
    });
    std::vector<TimelineBlock> result;
    for (const TimelinePlacement* p : byStart) {
        if (!result.empty() && result.back().endMinute > p->startMinute) {
            result.back().events.push_back(p->event);
            result.back().endMinute = std::max(result.back().endMinute, p->endMinute);
        } else {
            result.push_back(singleBlock(*p, 0, 1));
        }
    }
    return result;
}

// Lower bound of the automatic hours: 8 at the latest, never before midnight.
std::int64_t lowerHour(double earliestStart)
{
    const auto lo = static_cast<std::int64_t>(std::floor(earliestStart / 60));
    return lo >= 8 ? 8 : lo < 0 ? 0 : lo;
}

// Upper bound of the automatic hours: 21 at the earliest, never past midnight.
std::int64_t upperHour(double latestEnd)
{
    const auto hi = static_cast<std::int64_t>(std::ceil(latestEnd / 60));
    return hi <= 20 ? 21 : hi >= 24 ? 24 : hi;
}

} // namespace

namespace TimelineLayout {

double minute(Moment date, Moment day, const Calendar& calendar)
{
    return minuteIn(date, calendar.dayInterval(day), calendar);
}

std::vector<TimelinePlacement> placements(const std::vector<AgendaEvent>& events, Moment day,
                                          const Calendar& calendar)
{
    const DateInterval interval = calendar.dayInterval(day);
    std::vector<DaySpan> spans;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (isTimedOnDay(events[i], interval))
            spans.push_back(span(events[i], i, interval, calendar));
    }
    std::stable_sort(spans.begin(), spans.end(), startsBefore);
    std::vector<TimelinePlacement> result;
    result.reserve(spans.size());
    for (const DaySpan& s : spans)
        result.push_back(TimelinePlacement{.event = events[s.index], .startMinute = s.startMinute, .endMinute = s.endMinute});
    assignLanes(result);
    return result;
}

std::vector<TimelineBlock> blocks(const std::vector<TimelinePlacement>& placements, AgendaOverlap overlap)
{
    return overlap == AgendaOverlap::grouped ? groupedBlocks(placements) : columnBlocks(placements);
}

HourRange hourRange(const AgendaSnapshot& snapshot, const std::vector<Moment>& days)
{
    // Only the minutes of the days' timed events count, which their spans give without
    // placing the events in lanes.
    const Calendar calendar = snapshot.calendar();
    std::optional<double> earliestStart;
    double latestEnd = 0;
    for (const Moment day : days) {
        const DateInterval interval = calendar.dayInterval(day);
        for (std::size_t i = 0; i < snapshot.events.size(); ++i) {
            if (!isTimedOnDay(snapshot.events[i], interval))
                continue;
            const DaySpan s = span(snapshot.events[i], i, interval, calendar);
            earliestStart = std::min(earliestStart.value_or(s.startMinute), s.startMinute);
            latestEnd = std::max(latestEnd, s.endMinute);
        }
    }
    if (!earliestStart)
        return {.lower = 8, .upper = 21};
    return {.lower = lowerHour(*earliestStart), .upper = upperHour(latestEnd)};
}

} // namespace TimelineLayout
