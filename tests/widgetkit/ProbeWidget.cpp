// A widget extension for the host's tests, kind "Probe": each entry tells how many
// timelines the extension has made, and its view carries a tooltip. Like a provider that
// keeps a buffer per thread, each thread that made a timeline keeps something until it
// ends; `probeThreadsKeeping` tells how many threads keep theirs.
#include <QJsonObject>

#include <atomic>

#include "Text.h"
#include "WidgetPlugin.h"

namespace {

std::atomic<int> threadsKeeping = 0;

// What a thread keeps for the next timeline it makes.
struct Kept {
    Kept() { ++threadsKeeping; }
    ~Kept() { --threadsKeeping; }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
};

class ProbeWidget final : public Widget {
public:
    std::string kind() const override { return "Probe"; }
    std::string displayName() const override { return "Probe"; }
    std::string description() const override { return "Counts its timelines."; }
    std::vector<viewkit::WidgetFamily> supportedFamilies() const override
    {
        return {viewkit::WidgetFamily::systemSmall, viewkit::WidgetFamily::systemLarge};
    }
    std::vector<AgendaDesignEntity> configurationChoices() const override { return {}; }

    WidgetEntry placeholder(const TimelineContext&) const override { return entry(0); }
    WidgetEntry snapshot(const ZentileIntent&, const TimelineContext&) const override { return entry(0); }
    WidgetTimeline timeline(const ZentileIntent&, const TimelineContext&) const override
    {
        thread_local const Kept kept;
        return WidgetTimeline{{entry(++timelines_)}, TimelineReloadPolicy::never()};
    }

private:
    static WidgetEntry entry(int timeline)
    {
        const std::string text = "Timeline " + std::to_string(timeline);
        return WidgetEntry{Moment::sinceUnixEpoch(0), viewkit::Text(text).help("Probe " + text),
                           QJsonObject{{QStringLiteral("timeline"), timeline}}};
    }

    mutable std::atomic<int> timelines_ = 0;
};

const Widget& probe()
{
    static const ProbeWidget widget;
    return widget;
}

} // namespace

WIDGETKIT_MAIN(probe)

extern "C" Q_DECL_EXPORT int probeThreadsKeeping()
{
    return threadsKeeping;
}
