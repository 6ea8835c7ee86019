// The widget's costs: one provider timeline over a full agenda, drawing one entry of each
// layout, and laying out and drawing every entry of a four-hour timeline at the largest
// family size.
// The CPU time reported is the whole process's, so that it counts the painting threads.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <string>
#include <vector>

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

// The largest size, at which the layouts show the most.
const auto family = viewkit::WidgetFamily::systemExtraLarge;

// The moment the timelines start: a Wednesday morning, so that every run lays out the same
// working hours of the same agenda, whatever the time of day it runs at.
const Moment timelineStart = Calendar::inZone("Europe/Berlin").date(2026, 3, 4, 9, 0);

void BM_ProviderTimeline300Events(benchmark::State& state)
{
    testing_support::TempDataHome home;
    const Moment now = timelineStart;
    AgendaCache::save(busyAgenda(now));
    const AgendaProvider provider;
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(provider.timelineAt(ZentileIntent{}, now));
}
BENCHMARK(BM_ProviderTimeline300Events)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// One entry of the style at `styleIndex` among all styles: the busy week on Wednesday 10:30
// in a design of that style with the default options. Its label: the style's name.
viewkit::View oneEntry(std::int64_t styleIndex, std::string& label)
{
    const Moment date = Calendar::inZone("Europe/Berlin").date(2026, 3, 4, 10, 30);
    const auto snapshot = std::make_shared<const AgendaSnapshot>(LayoutFixtures::busyWeek(date, "Europe/Berlin"));
    const auto style = allCases<AgendaStyle>()[static_cast<std::size_t>(styleIndex)];
    label = caseName(style);
    return ZentileView{AgendaEntry{date, snapshot, false, WidgetDesign{label, label, style, {}}}};
}

// One entry of each layout (the argument: the style's place among all styles) at the
// extra-large size, 704 × 344, laid out and painted @2x as the host draws it.
void BM_RenderOneEntryExtraLarge(benchmark::State& state)
{
    std::string id;
    const viewkit::View view = oneEntry(state.range(0), id);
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

// The painting half of the above: the entry's scene laid out once, painted @2x.
void BM_PaintOneEntryExtraLarge(benchmark::State& state)
{
    std::string id;
    const viewkit::View view = oneEntry(state.range(0), id);
    const auto scene = WidgetRenderer::scene(view, family, WidgetAppearance{}, viewkit::QtTextMeasurer());
    benchmark::DoNotOptimize(WidgetRenderer::image(scene, 2, WidgetAppearance{}));
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(WidgetRenderer::image(scene, 2, WidgetAppearance{}));
    state.SetLabel(id);
}
BENCHMARK(BM_PaintOneEntryExtraLarge)->DenseRange(0, 5)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The layout half of one entry: the same entry as above laid out, without painting.
void BM_LayOutOneEntryExtraLarge(benchmark::State& state)
{
    std::string id;
    const viewkit::View view = oneEntry(state.range(0), id);
    const viewkit::QtTextMeasurer measurer;
    benchmark::DoNotOptimize(WidgetRenderer::scene(view, family, WidgetAppearance{}, measurer));
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(WidgetRenderer::scene(view, family, WidgetAppearance{}, measurer));
    state.SetLabel(id);
    state.counters["text_kept_kB"] = static_cast<double>(measurer.keptBytes()) / 1024;
}
BENCHMARK(BM_LayOutOneEntryExtraLarge)->DenseRange(0, 5)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The widget's four-hour timeline at the largest size from `timelineStart`, in a design
// of the style at `styleIndex` among all styles, over `agenda` (saved in a data folder
// that lasts as long as `home`), each entry drawn by the widget's view as the widget's
// timeline draws it. Its label: the style's name.
WidgetTimeline fourHourTimeline(const testing_support::TempDataHome&, const AgendaSnapshot& agenda, std::int64_t styleIndex,
                                std::string& label)
{
    AgendaCache::save(agenda);
    const auto style = allCases<AgendaStyle>()[static_cast<std::size_t>(styleIndex)];
    const std::string id(caseName(style));
    WidgetPreferencesStore::save(WidgetPreferences{{WidgetDesign{id, id, style, {}}}, id});
    ZentileIntent configuration;
    configuration.design = AgendaDesignEntity{id, id};
    label = id;
    const Timeline<AgendaEntry> timeline = AgendaProvider{}.timelineAt(configuration, timelineStart);
    WidgetTimeline drawn{{}, timeline.policy};
    for (const AgendaEntry& entry : timeline.entries)
        drawn.entries.push_back(WidgetEntry{entry.date, viewkit::View(ZentileView{entry}), {}});
    return drawn;
}

// Every entry of a four-hour timeline, laid out and painted @2x, in a design of each style,
// over 300 events in two weeks (second argument 0) or a busy real week of 22 events with
// overlaps and all-day events (1).
void BM_RenderFourHourTimelineExtraLarge(benchmark::State& state)
{
    const testing_support::TempDataHome home;
    const Moment now = timelineStart;
    std::string id;
    const auto timeline = fourHourTimeline(
        home, state.range(1) == 0 ? busyAgenda(now) : LayoutFixtures::busyWeek(now, "Europe/Berlin"), state.range(0), id);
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
    state.counters["text_kept_kB"] = static_cast<double>(measurer.keptBytes()) / 1024;
}
BENCHMARK(BM_RenderFourHourTimelineExtraLarge)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The layout half of the same: every entry of the timeline of 300 events laid out, without
// painting, in a design of each style.
void BM_LayOutFourHourTimelineExtraLarge(benchmark::State& state)
{
    const testing_support::TempDataHome home;
    std::string id;
    const auto timeline = fourHourTimeline(home, busyAgenda(timelineStart), state.range(0), id);
    const viewkit::QtTextMeasurer measurer;
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state) {
        for (const auto& entry : timeline.entries)
            benchmark::DoNotOptimize(WidgetRenderer::scene(entry.view, family, WidgetAppearance{}, measurer));
    }
    state.SetLabel(id + " 300 events");
    state.counters["entries"] = static_cast<double>(timeline.entries.size());
    state.counters["text_kept_kB"] = static_cast<double>(measurer.keptBytes()) / 1024;
}
BENCHMARK(BM_LayOutFourHourTimelineExtraLarge)->DenseRange(0, 5)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The painting half: every entry's scene of the timeline of 300 events laid out once, each
// painted whole @2x.
void BM_PaintFourHourTimelineExtraLarge(benchmark::State& state)
{
    const testing_support::TempDataHome home;
    std::string id;
    const auto timeline = fourHourTimeline(home, busyAgenda(timelineStart), state.range(0), id);
    const viewkit::QtTextMeasurer measurer;
    std::vector<viewkit::Scene> scenes;
    for (const auto& entry : timeline.entries)
        scenes.push_back(WidgetRenderer::scene(entry.view, family, WidgetAppearance{}, measurer));
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state) {
        for (const auto& scene : scenes)
            benchmark::DoNotOptimize(WidgetRenderer::image(scene, 2, WidgetAppearance{}));
    }
    state.SetLabel(id + " 300 events");
    state.counters["entries"] = static_cast<double>(scenes.size());
}
BENCHMARK(BM_PaintFourHourTimelineExtraLarge)->DenseRange(0, 5)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The same timeline of 300 events as the host shows it: each entry laid out in turn, the
// first painted whole @2x, every later one painted again only where its scene differs from
// the one before (a widget window keeps its pixels), as the entries become due.
void BM_ShowFourHourTimelineExtraLarge(benchmark::State& state)
{
    const testing_support::TempDataHome home;
    std::string id;
    const auto timeline = fourHourTimeline(home, busyAgenda(timelineStart), state.range(0), id);
    const viewkit::QtTextMeasurer measurer;
    std::int64_t repainted = 0;
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state) {
        viewkit::Scene shown;
        QImage picture;
        for (const auto& entry : timeline.entries) {
            auto scene = WidgetRenderer::scene(entry.view, family, WidgetAppearance{}, measurer);
            const auto background = WidgetRenderer::background(scene, WidgetAppearance{});
            if (picture.isNull())
                picture = WidgetRenderer::image(scene, 2, WidgetAppearance{});
            else
                repainted += viewkit::ScenePainter::repaint(picture, shown, scene, background);
            shown = std::move(scene);
        }
        benchmark::DoNotOptimize(picture);
    }
    state.SetLabel(id + " 300 events");
    state.counters["entries"] = static_cast<double>(timeline.entries.size());
    state.counters["repainted"] = benchmark::Counter(static_cast<double>(repainted), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShowFourHourTimelineExtraLarge)->DenseRange(0, 5)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
