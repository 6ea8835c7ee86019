#include "WidgetTimeline.h"

std::optional<std::size_t> WidgetTimeline::entryIndex(Moment at) const
{
    if (entries.empty())
        return std::nullopt;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].date <= at)
            shown = i;
    return shown;
}

std::optional<Moment> WidgetTimeline::nextChange(Moment at) const
{
    for (const auto& entry : entries)
        if (entry.date > at)
            return entry.date;
    return std::nullopt;
}

std::optional<Moment> WidgetTimeline::reloadDate(Moment at) const
{
    switch (policy.kind) {
    case TimelineReloadPolicy::Kind::after:
        return policy.date;
    case TimelineReloadPolicy::Kind::atEnd:
        return entries.empty() ? at : entries.back().date;
    case TimelineReloadPolicy::Kind::never:
        break;
    }
    return std::nullopt;
}
