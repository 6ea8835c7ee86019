// Building, laying out and painting one entry of the up-next and day-list layouts at the
// largest widget sizes, @2x, with the busy week, as the widget host does for each entry.

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "Calendar.h"
#include "CalendarWidgetContent.h"
#include "LayoutFixtures.h"
#include "QtTextMeasurer.h"
#include "Render.h"
#include "ScenePainter.h"

using namespace viewkit;

namespace {

constexpr const char* zone = "Europe/Berlin";

void entry(benchmark::State& state, AgendaStyle style, Size size)
{
    const QtTextMeasurer measurer;
    const Moment date = Calendar::inZone(zone).date(2026, 3, 4, 10, 30);
    const AgendaSnapshot snapshot = LayoutFixtures::busyWeek(date, zone);
    const WidgetOptions options;
    for (auto _ : state) {
        const CalendarWidgetContent content{style, snapshot, date, false, options};
        const QImage image = ScenePainter::image(render(content, size, measurer), 2, Color::white());
        benchmark::DoNotOptimize(image.constBits());
    }
}

void layoutOnly(benchmark::State& state, AgendaStyle style, Size size)
{
    const QtTextMeasurer measurer;
    const Moment date = Calendar::inZone(zone).date(2026, 3, 4, 10, 30);
    const AgendaSnapshot snapshot = LayoutFixtures::busyWeek(date, zone);
    const WidgetOptions options;
    for (auto _ : state) {
        const CalendarWidgetContent content{style, snapshot, date, false, options};
        Scene scene = render(content, size, measurer);
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK_CAPTURE(layoutOnly, upNext344x704, AgendaStyle::upNext, Size{344, 704})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layoutOnly, dayList344x704, AgendaStyle::dayList, Size{344, 704})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(entry, upNext704x344, AgendaStyle::upNext, Size{704, 344})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(entry, upNext344x704, AgendaStyle::upNext, Size{344, 704})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(entry, dayList704x344, AgendaStyle::dayList, Size{704, 344})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(entry, dayList344x704, AgendaStyle::dayList, Size{344, 704})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
