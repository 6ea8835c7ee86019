// The work of one day column per render: placements, blocks in both overlap modes, the
// collapsing time scale and the positions of every block, for days of many events.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "Calendar.h"
#include "PageFaults.h"
#include "TimelineLayout.h"
#include "TimelineTimeScale.h"

namespace {

const Calendar berlin = Calendar::inZone("Europe/Berlin");
const Moment day = berlin.date(2026, 3, 5);

AgendaEvent event(int index, Moment start, double seconds)
{
    AgendaEvent e;
    e.id = "event-" + std::to_string(index) + "-2026030509";
    e.title = "Planning session number " + std::to_string(index);
    e.start = start;
    e.end = start + seconds;
    e.colorHex = "#4285F4";
    e.url = "https://calendar.example/event/" + e.id;
    return e;
}

// A working day: events of 15 to 120 minutes starting on whole minutes between 07:00 and
// 22:00, so that they overlap in clusters of varying depth.
std::vector<AgendaEvent> workingDay(int count)
{
    std::mt19937 random(static_cast<unsigned>(count));
    std::uniform_int_distribution<int> startMinute(7 * 60, 22 * 60), length(15, 120);
    std::vector<AgendaEvent> events;
    for (int i = 0; i < count; ++i)
        events.push_back(event(i, day + startMinute(random) * 60.0, length(random) * 60.0));
    return events;
}

// The worst case for lanes: every event runs at the same time as every other.
std::vector<AgendaEvent> allOverlapping(int count)
{
    std::vector<AgendaEvent> events;
    for (int i = 0; i < count; ++i)
        events.push_back(event(i, day + 9 * 3600.0 + i, 3600.0 + i));
    return events;
}

double columnPositions(const TimelineTimeScale& scale, const std::vector<TimelineBlock>& blocks)
{
    double sum = 0;
    for (const TimelineBlock& block : blocks)
        sum += scale.position(block.startMinute) + scale.position(block.endMinute);
    return sum;
}

void renderDay(benchmark::State& state, const std::vector<AgendaEvent>& events)
{
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state) {
        const auto placements = TimelineLayout::placements(events, day, berlin);
        const auto columns = TimelineLayout::blocks(placements, AgendaOverlap::columns);
        const auto grouped = TimelineLayout::blocks(placements, AgendaOverlap::grouped);
        const TimelineTimeScale scale(0, 24, placements, true);
        benchmark::DoNotOptimize(columnPositions(scale, columns) + columnPositions(scale, grouped));
    }
    state.SetComplexityN(state.range(0));
}

void BM_WorkingDay(benchmark::State& state)
{
    renderDay(state, workingDay(static_cast<int>(state.range(0))));
}

void BM_AllOverlapping(benchmark::State& state)
{
    renderDay(state, allOverlapping(static_cast<int>(state.range(0))));
}

// What one day column of a design computes: placements, blocks in the design's one
// overlap mode, the time scale and the positions, for a working day of 1,000 events.
void BM_DayColumn(benchmark::State& state)
{
    const auto events = workingDay(1000);
    const auto overlap = static_cast<AgendaOverlap>(state.range(0));
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state) {
        const auto placements = TimelineLayout::placements(events, day, berlin);
        const auto blocks = TimelineLayout::blocks(placements, overlap);
        const TimelineTimeScale scale(0, 24, placements, true);
        benchmark::DoNotOptimize(columnPositions(scale, blocks));
    }
    state.SetLabel(std::string(caseName(overlap)));
}

// The stages of a working day of 1,000 events on their own.
constexpr int stageEvents = 1000;

// What copying the day's events would cost: placements and blocks refer to them instead.
void BM_CopyEvents(benchmark::State& state)
{
    const auto events = workingDay(stageEvents);
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(std::vector<AgendaEvent>(events));
}

void BM_Placements(benchmark::State& state)
{
    const auto events = workingDay(stageEvents);
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(TimelineLayout::placements(events, day, berlin));
}

void BM_Blocks(benchmark::State& state)
{
    const auto events = workingDay(stageEvents);
    const auto placements = TimelineLayout::placements(events, day, berlin);
    const auto overlap = static_cast<AgendaOverlap>(state.range(0));
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(TimelineLayout::blocks(placements, overlap));
}

void BM_TimeScale(benchmark::State& state)
{
    const auto events = workingDay(stageEvents);
    const auto placements = TimelineLayout::placements(events, day, berlin);
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(TimelineTimeScale(0, 24, placements, true));
}

} // namespace

BENCHMARK(BM_WorkingDay)->RangeMultiplier(2)->Range(125, 16000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_AllOverlapping)->RangeMultiplier(2)->Range(125, 16000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_DayColumn)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Placements)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Blocks)
    ->ArgName("grouped")
    ->Arg(static_cast<int>(AgendaOverlap::columns))
    ->Arg(static_cast<int>(AgendaOverlap::grouped))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimeScale)->Unit(benchmark::kMicrosecond);
