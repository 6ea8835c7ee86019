#include "SampleWeek.h"

#include "QtTextMeasurer.h"
#include "Render.h"
#include "ScenePainter.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace viewkit;

namespace {

constexpr Size widgetSize{704, 344};

void layoutSampleWeek(benchmark::State& state)
{
    const QtTextMeasurer measurer;
    const View view = sampleWeek();
    for (auto _ : state) {
        Scene scene = render(view, widgetSize, measurer);
        benchmark::DoNotOptimize(scene);
    }
    state.counters["text_kept_kB"] = static_cast<double>(measurer.keptBytes()) / 1024;
}
BENCHMARK(layoutSampleWeek)->Unit(benchmark::kMicrosecond);

// The first layout of a measurer, which has measured no text yet.
void layoutSampleWeekWithANewMeasurer(benchmark::State& state)
{
    const View view = sampleWeek();
    for (auto _ : state) {
        const QtTextMeasurer measurer;
        Scene scene = render(view, widgetSize, measurer);
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK(layoutSampleWeekWithANewMeasurer)->Unit(benchmark::kMicrosecond);

void layoutAndPaintSampleWeekAt2x(benchmark::State& state)
{
    const QtTextMeasurer measurer;
    const View view = sampleWeek();
    for (auto _ : state) {
        const QImage image = ScenePainter::image(render(view, widgetSize, measurer), 2, Color::white());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(layoutAndPaintSampleWeekAt2x)->Unit(benchmark::kMicrosecond);

} // namespace
