// Building, laying out and painting one entry of the week overview and the week agenda at
// the largest widget sizes, @2x, with the busy week, through the content view as the widget
// renders it.
// The CPU time reported is the whole process's, so that it counts the painting threads.

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "CalendarWidgetContent.h"
#include "LayoutFixtures.h"
#include "PageFaults.h"
#include "QtTextMeasurer.h"
#include "Render.h"
#include "ScenePainter.h"

using namespace viewkit;

namespace {

constexpr const char* zone = "Europe/Berlin";

const Moment date = Calendar::inZone(zone).date(2026, 3, 4, 10, 30);

// The saved agenda, read once as the widget's provider reads it per request.
const AgendaSnapshot& busyWeek()
{
    static const AgendaSnapshot snapshot = LayoutFixtures::busyWeek(date, zone);
    return snapshot;
}

// One widget entry: the design's layout over the busy week on Wednesday morning, in the
// widget's container (content inset 16).
View entry(AgendaStyle style)
{
    return View(CalendarWidgetContent{style, busyWeek(), date, false, WidgetOptions{}}).padding(16);
}

void layOutAndPaint(benchmark::State& state, AgendaStyle style, Size size)
{
    const QtTextMeasurer measurer;
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state) {
        const View view = entry(style);
        const QImage image = ScenePainter::image(render(view, size, measurer), 2, Color::white());
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Qt's measurer, counting the text measurements a layout asks for.
class CountingMeasurer final : public TextMeasurer {
public:
    double width(std::string_view text, const Font& font, double tracking) const override
    {
        ++widths;
        return qt.width(text, font, tracking);
    }
    double lineHeight(const Font& font) const override { return qt.lineHeight(font); }

    mutable std::int64_t widths = 0;

private:
    QtTextMeasurer qt;
};

void layOutOnly(benchmark::State& state, AgendaStyle style, Size size)
{
    const CountingMeasurer measurer;
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state) {
        Scene scene = render(entry(style), size, measurer);
        benchmark::DoNotOptimize(scene);
    }
    state.counters["text widths per layout"] =
        static_cast<double>(measurer.widths) / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(layOutAndPaint, weekOverview_704x344, AgendaStyle::weekOverview, Size{704, 344})
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAndPaint, weekOverview_344x704, AgendaStyle::weekOverview, Size{344, 704})
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAndPaint, weekAgenda_704x344, AgendaStyle::weekAgenda, Size{704, 344})
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAndPaint, weekAgenda_344x704, AgendaStyle::weekAgenda, Size{344, 704})
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutOnly, weekOverview_704x344, AgendaStyle::weekOverview, Size{704, 344})
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutOnly, weekAgenda_704x344, AgendaStyle::weekAgenda, Size{704, 344})
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
