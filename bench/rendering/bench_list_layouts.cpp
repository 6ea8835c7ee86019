// Building, laying out and painting one entry of the up-next and day-list layouts at the
// largest widget sizes, @2x, with the busy week, as the widget host does for each entry.
// The CPU time reported is the whole process's, so that it counts the painting threads.

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "Calendar.h"
#include "CalendarWidgetContent.h"
#include "LayoutFixtures.h"
#include "PageFaults.h"
#include "QtTextMeasurer.h"
#include "Render.h"
#include "ScenePainter.h"

using namespace viewkit;

namespace {

constexpr const char* zone = "Europe/Berlin";

// One widget entry of the busy week on Wednesday 10:30 in the default design.
struct Entry {
    Moment date = Calendar::inZone(zone).date(2026, 3, 4, 10, 30);
    AgendaSnapshot snapshot = LayoutFixtures::busyWeek(date, zone);

    Scene layout(AgendaStyle style, Size size, const TextMeasurer& measurer) const
    {
        const CalendarWidgetContent content{style, snapshot, date, false, WidgetOptions{}};
        return render(content, size, measurer);
    }
};

void entry(benchmark::State& state, AgendaStyle style, Size size)
{
    const QtTextMeasurer measurer;
    const Entry fixture;
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state) {
        const QImage image = ScenePainter::image(fixture.layout(style, size, measurer), 2, Color::white());
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The layout pass alone, to tell it from painting.
void layoutOnly(benchmark::State& state, AgendaStyle style, Size size)
{
    const QtTextMeasurer measurer;
    const Entry fixture;
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state) {
        Scene scene = fixture.layout(style, size, measurer);
        benchmark::DoNotOptimize(scene);
    }
}

BENCHMARK_CAPTURE(layoutOnly, upNext344x704, AgendaStyle::upNext, Size{344, 704})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layoutOnly, dayList344x704, AgendaStyle::dayList, Size{344, 704})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(entry, upNext704x344, AgendaStyle::upNext, Size{704, 344})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(entry, upNext344x704, AgendaStyle::upNext, Size{344, 704})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(entry, dayList704x344, AgendaStyle::dayList, Size{704, 344})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(entry, dayList344x704, AgendaStyle::dayList, Size{344, 704})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
