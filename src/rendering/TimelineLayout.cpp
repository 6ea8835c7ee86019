#include "TimelineLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <queue>
#include <utility>

namespace {

constexpr double minutesPerDay = 1440;

constexpr double secondsPerDay = 86400;

// A calendar day, looked up once for all of its events.
struct ClockDay {
    DateInterval interval;
    // The zone's offset is the same all day: the wall clock then shows the time elapsed
    // since midnight, and a minute needs no zone lookup.
    bool even = false;
};

ClockDay clockDay(Moment day, const Calendar& calendar)
{
    const DateInterval interval = calendar.dayInterval(day);
    const bool even = interval.duration() == secondsPerDay
        && calendar.secondsFromGMT(interval.start) == calendar.secondsFromGMT(interval.end - 1);
    return {interval, even};
}

// `minute` on a day already looked up. Whole seconds count, as the calendar's components
// give them.
double minuteIn(Moment date, const ClockDay& day, const Calendar& calendar)
{
    if (date <= day.interval.start)
        return 0;
    if (date >= day.interval.end)
        return minutesPerDay;
    if (day.even) {
        const auto second = static_cast<std::int64_t>(std::floor(date.secondsSinceUnixEpoch())
                                                      - day.interval.start.secondsSinceUnixEpoch());
        // The same sum as from the components, so that both give the very same minute.
        return static_cast<double>(second / 3600) * 60.0 + static_cast<double>(second % 3600 / 60)
            + static_cast<double>(second % 60) / 60.0;
    }
    const DateComponents c = calendar.components(date); // whole seconds
    return c.hour * 60.0 + c.minute + c.second / 60.0;
}

// Both comparisons strict: an event ending at the day's first instant, or starting at the
// next day's, is not on the day.
bool isTimedOnDay(const AgendaEvent& event, const DateInterval& day)
{
    return !event.allDay && event.start < day.end && event.end > day.start;
}

// Where an event lies on the day.
struct DaySpan {
    double startMinute;
    double endMinute;
};

DaySpan span(const AgendaEvent& event, const ClockDay& day, const Calendar& calendar)
{
    const double start = minuteIn(event.start, day, calendar);
    // Every event is at least one minute long, so a zero-length event still shows.
    return {start, std::max(start + 1, minuteIn(event.end, day, calendar))};
}

// Earlier start first; on equal starts the longer event first. Equal spans keep their
// input order through a stable sort.
bool startsBefore(const TimelinePlacement& a, const TimelinePlacement& b)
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
    return TimelineBlock{
        .events = {p.event}, .startMinute = p.startMinute, .endMinute = p.endMinute, .lane = lane, .laneCount = laneCount};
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
    return minuteIn(date, clockDay(day, calendar), calendar);
}

std::vector<TimelinePlacement> placements(const std::vector<const AgendaEvent*>& events, Moment day,
                                          const Calendar& calendar)
{
    const ClockDay clock = clockDay(day, calendar);
    std::vector<TimelinePlacement> result;
    result.reserve(events.size());
    for (const AgendaEvent* event : events) {
        if (!isTimedOnDay(*event, clock.interval))
            continue;
        const DaySpan s = span(*event, clock, calendar);
        result.push_back(TimelinePlacement{.event = event, .startMinute = s.startMinute, .endMinute = s.endMinute});
    }
    std::stable_sort(result.begin(), result.end(), startsBefore);
    assignLanes(result);
    return result;
}

std::vector<TimelinePlacement> placements(const std::vector<AgendaEvent>& events, Moment day,
                                          const Calendar& calendar)
{
    std::vector<const AgendaEvent*> held;
    held.reserve(events.size());
    for (const AgendaEvent& event : events)
        held.push_back(&event);
    return placements(held, day, calendar);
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
        const ClockDay clock = clockDay(day, calendar);
        for (const AgendaEvent& event : snapshot.events) {
            if (!isTimedOnDay(event, clock.interval))
                continue;
            const DaySpan s = span(event, clock, calendar);
            earliestStart = std::min(earliestStart.value_or(s.startMinute), s.startMinute);
            latestEnd = std::max(latestEnd, s.endMinute);
        }
    }
    if (!earliestStart)
        return {.lower = 8, .upper = 21};
    return {.lower = lowerHour(*earliestStart), .upper = upperHour(latestEnd)};
}

} // namespace TimelineLayout
