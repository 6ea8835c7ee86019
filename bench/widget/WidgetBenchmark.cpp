// The widget's costs: one provider timeline over a full agenda, drawing one entry of each
// layout, and drawing every entry of a four-hour timeline at the largest family size.
// The CPU time reported is the whole process's, so that it counts the painting threads.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "AgendaCache.h"
#include "AgendaProvider.h"
#include "BusyAgenda.h"
#include "LayoutFixtures.h"
#include "PageFaults.h"
#include "QtTextMeasurer.h"
#include "ScenePainter.h"
#include "TestSupport.h"
#include "VelotideWidget.h"
#include "WidgetFamilies.h"
#include "WidgetPreferencesStore.h"
#include "WidgetRenderer.h"
#include "ZentileView.h"

namespace {

using testing_support::busyAgenda;

void BM_ProviderTimeline300Events(benchmark::State& state)
{
    testing_support::TempDataHome home;
    const Moment now = Moment::now();
    AgendaCache::save(busyAgenda(now));
    const AgendaProvider provider;
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(provider.timelineAt(ZentileIntent{}, now));
}
BENCHMARK(BM_ProviderTimeline300Events)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// One entry of each layout (the argument: the style's place among all styles) at the
// extra-large size, 704 × 344, laid out and painted @2x as the host draws it: the busy week
// on Wednesday 10:30 in a design of that style with the default options.
void BM_RenderOneEntryExtraLarge(benchmark::State& state)
{
    const Moment date = Calendar::inZone("Europe/Berlin").date(2026, 3, 4, 10, 30);
    const auto snapshot = std::make_shared<const AgendaSnapshot>(LayoutFixtures::busyWeek(date, "Europe/Berlin"));
    const auto style = allCases<AgendaStyle>()[static_cast<std::size_t>(state.range(0))];
    const std::string id(caseName(style));
    const viewkit::View view = ZentileView{AgendaEntry{date, snapshot, false, WidgetDesign{id, id, style, {}}}};
    const auto family = viewkit::WidgetFamily::systemExtraLarge;
    const viewkit::QtTextMeasurer measurer;
    const auto draw = [&] {
        const auto scene = WidgetRenderer::scene(view, family, WidgetAppearance{}, measurer);
        benchmark::DoNotOptimize(WidgetRenderer::image(scene, 2, WidgetAppearance{}));
    };
    draw(); // the first picture of the process also loads the fonts
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state)
        draw();
    state.SetLabel(id);
}
BENCHMARK(BM_RenderOneEntryExtraLarge)->DenseRange(0, 5)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Every entry of a four-hour timeline, laid out and painted @2x, in a design of each style,
// over 300 events in two weeks (second argument 0) or a busy real week of 22 events with
// overlaps and all-day events (1).
void BM_RenderFourHourTimelineExtraLarge(benchmark::State& state)
{
    testing_support::TempDataHome home;
    const Moment now = Moment::now();
    AgendaCache::save(state.range(1) == 0 ? busyAgenda(now) : LayoutFixtures::busyWeek(now, "Europe/Berlin"));
    const auto style = allCases<AgendaStyle>()[static_cast<std::size_t>(state.range(0))];
    const std::string id(caseName(style));
    WidgetPreferencesStore::save(WidgetPreferences{{WidgetDesign{id, id, style, {}}}, id});
    ZentileIntent configuration;
    configuration.design = AgendaDesignEntity{id, id};

    const auto family = viewkit::WidgetFamily::systemExtraLarge;
    const auto timeline = VelotideWidget::body().timeline(configuration, TimelineContext{family, {}, false});
    const viewkit::QtTextMeasurer measurer;
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state) {
        for (const auto& entry : timeline.entries) {
            const auto scene = WidgetRenderer::scene(entry.view, family, WidgetAppearance{}, measurer);
            benchmark::DoNotOptimize(WidgetRenderer::image(scene, 2, WidgetAppearance{}));
        }
    }
    state.SetLabel(id + (state.range(1) == 0 ? " 300 events" : " busy week"));
    state.counters["entries"] = static_cast<double>(timeline.entries.size());
}
BENCHMARK(BM_RenderFourHourTimelineExtraLarge)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
