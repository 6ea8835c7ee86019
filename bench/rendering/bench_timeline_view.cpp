// Builds, lays out and paints one entry of the day and week timelines at the largest
// widget sizes @2x, for the busy week, through the content view with Qt's text metrics.
// The CPU time reported is the whole process's, so that it counts the painting threads.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "CalendarWidgetContent.h"
#include "LayoutFixtures.h"
#include "PageFaults.h"
#include "QtTextMeasurer.h"
#include "Render.h"
#include "ScenePainter.h"

using namespace viewkit;

namespace {

constexpr const char* zone = "Europe/Berlin";

// One entry of a timeline design for the busy week: laid out, and painted @2x unless
// only the layout is measured.
void timelineRender(benchmark::State& state, AgendaStyle style, Size size, bool paint)
{
    const Calendar calendar = Calendar::inZone(zone);
    const Moment date = calendar.date(2026, 3, 4, 10, 30);
    const AgendaSnapshot snapshot = LayoutFixtures::busyWeek(date, zone);
    const QtTextMeasurer measurer;
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state) {
        const View view = CalendarWidgetContent{style, snapshot, date, false, WidgetOptions{}};
        Scene scene = render(view, size, measurer);
        if (paint)
            benchmark::DoNotOptimize(ScenePainter::image(scene, 2, Color::white()).constBits());
        benchmark::DoNotOptimize(scene);
    }
}

void timelineEntry(benchmark::State& state, AgendaStyle style, Size size)
{
    timelineRender(state, style, size, true);
}

BENCHMARK_CAPTURE(timelineEntry, day_704x344, AgendaStyle::dayTimeline, Size{704, 344})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timelineEntry, day_344x704, AgendaStyle::dayTimeline, Size{344, 704})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timelineEntry, week_704x344, AgendaStyle::weekTimeline, Size{704, 344})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timelineEntry, week_344x704, AgendaStyle::weekTimeline, Size{344, 704})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void timelineLayoutOnly(benchmark::State& state, AgendaStyle style, Size size)
{
    timelineRender(state, style, size, false);
}
BENCHMARK_CAPTURE(timelineLayoutOnly, week_704x344, AgendaStyle::weekTimeline, Size{704, 344})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
