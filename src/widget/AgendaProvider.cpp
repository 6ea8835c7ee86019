#include "AgendaProvider.h"

#include "AgendaCache.h"
#include "AgendaSchedule.h"
#include "Calendar.h"
#include "WidgetPreferencesStore.h"

namespace {

// Parts of layouts a timeline remembers: the day columns or cells of a whole week, and
// room for those an entry draws anew.
constexpr std::size_t layoutsRemembered = 10;

// The configured design: no choice, "app-default" and a deleted design give the default.
WidgetDesign resolvedDesign(const ZentileIntent& configuration)
{
    return WidgetPreferencesStore::load().design(configuration.designID());
}

} // namespace

AgendaEntry AgendaProvider::placeholder(const TimelineContext&) const
{
    return preview(WidgetPreferencesStore::load().defaultDesign());
}

AgendaEntry AgendaProvider::snapshot(const ZentileIntent& configuration, const TimelineContext&) const
{
    WidgetDesign design = resolvedDesign(configuration);
    AgendaSnapshot saved = AgendaCache::read();
    if (saved.connected)
        return AgendaEntry{Moment::now(), std::make_shared<const AgendaSnapshot>(std::move(saved)), false,
                           std::move(design)};
    return preview(design);
}

Timeline<AgendaEntry> AgendaProvider::timeline(const ZentileIntent& configuration, const TimelineContext&) const
{
    return timelineAt(configuration, Moment::now());
}

Timeline<AgendaEntry> AgendaProvider::timelineAt(const ZentileIntent& configuration, Moment now) const
{
    const auto saved = std::make_shared<const AgendaSnapshot>(AgendaCache::read());
    const WidgetDesign design = resolvedDesign(configuration);
    const std::vector<Moment> dates = AgendaSchedule::timelineDates(*saved, now);

    // The entries draw the same agenda in the same design: much of their layouts is the same.
    const auto layouts = std::make_shared<viewkit::SceneMemo>(layoutsRemembered);
    Timeline<AgendaEntry> result;
    result.entries.reserve(dates.size());
    for (const Moment date : dates)
        result.entries.push_back(AgendaEntry{date, saved, false, design, layouts});
    result.policy = TimelineReloadPolicy::after(dates.back());
    return result;
}

AgendaEntry AgendaProvider::preview(const WidgetDesign& design)
{
    const Moment at = Calendar::current().settingTime(13, 40, 0, Moment::now());
    return AgendaEntry{at, std::make_shared<const AgendaSnapshot>(AgendaSnapshot::sample(at)), true, design};
}
