#include "TimelineDayEvents.h"

#include <algorithm>

#include "Group.h"
#include "MemoKey.h"
#include "Stack.h"
#include "Text.h"
#include "TimelineEventBlock.h"
#include "TimelineGroupBlock.h"
#include "TimelineLayout.h"
#include "WidgetOptionsKey.h"

using namespace viewkit;

namespace {

// The block's own copies of its events, which the views keep.
std::vector<AgendaEvent> copies(const std::vector<const AgendaEvent*>& events)
{
    std::vector<AgendaEvent> result;
    result.reserve(events.size());
    for (const AgendaEvent* event : events)
        result.push_back(*event);
    return result;
}

} // namespace

std::string TimelineDayEvents::memoKey(const WidgetOptions& options) const
{
    MemoKey key;
    key.day(*snapshot, day) << width << height << week << options;
    for (const auto& segment : scale.segments)
        key << segment.start << segment.end << segment.weight << segment.collapsed;
    std::vector<TimelinePlacement> own;
    if (!placements)
        own = TimelineLayout::placements(snapshot->dayEventsInPlace(day), day, snapshot->calendar());
    for (const TimelinePlacement& p : placements ? *placements : own)
        key << *p.event << (p.event->end <= date);
    return std::move(key).take();
}

double TimelineDayEvents::inset(AgendaSpacing spacing)
{
    switch (spacing) {
    case AgendaSpacing::compact:
        return 0.5;
    case AgendaSpacing::comfortable:
        return 1.0;
    case AgendaSpacing::spacious:
        return 2.5;
    }
    return 1.0;
}

std::optional<TimelineDayEvents::BlockFrame> TimelineDayEvents::frame(const TimelineBlock& block,
                                                                      const TimelineTimeScale& scale, double width,
                                                                      double height, double inset)
{
    const double top = scale.position(block.startMinute);
    const double extent = scale.position(block.endMinute) - top;
    // Both ends on the same edge: the block lies wholly above or below the visible hours.
    if (extent <= 0)
        return std::nullopt;
    const double lanes = static_cast<double>(std::max<std::int64_t>(block.laneCount, 1));
    return BlockFrame{
        .x = inset + width * static_cast<double>(block.lane) / lanes,
        .y = top * height,
        .width = std::max(width / lanes - 2 * inset, 3.0),
        .height = std::max(extent * height - inset, 3.0),
    };
}

std::vector<TimelineBlock> TimelineDayEvents::blocks(AgendaOverlap overlap) const&
{
    if (placements)
        return TimelineLayout::blocks(*placements, overlap);
    return TimelineLayout::blocks(TimelineLayout::placements(snapshot->dayEventsInPlace(day), day, snapshot->calendar()),
                                  overlap);
}

View TimelineDayEvents::body(const Environment& environment) const
{
    const WidgetOptions options = widgetOptions(environment);
    const double gap = inset(options.spacing);
    std::vector<View> layers;
    if (!snapshot->covers(day)) {
        layers.push_back(Text("Refresh to load")
                             .font(Font::system(8))
                             .foregroundStyle(Style::secondary())
                             .padding(4));
    }
    const Calendar calendar = snapshot->calendar();
    for (const TimelineBlock& block : blocks(options.overlap)) {
        const auto placed = frame(block, scale, width, height, gap);
        if (!placed)
            continue;
        const View drawn = block.events.size() == 1
                               ? View(TimelineEventBlock{*block.events.front(), date, calendar, placed->width,
                                                         placed->height, week})
                               : View(TimelineGroupBlock{copies(block.events), snapshot->calendarURL(day),
                                                         placed->height});
        layers.push_back(drawn.frame(placed->width, placed->height).offset(placed->x, placed->y));
    }
    return ZStack(Alignment::topLeading(), std::move(layers))
        .frame(width, height, Alignment::topLeading())
        .clipped();
}
