#include "TimelineDayEvents.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "Group.h"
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

// Appends the fields of a key, each ended by a separator that no number holds.
class KeyWriter {
public:
    explicit KeyWriter(std::string& key) : key_(key) {}

    KeyWriter& operator<<(double number)
    {
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, number);
        key_.append(text, written.ptr);
        key_ += ';';
        return *this;
    }
    KeyWriter& operator<<(std::int64_t number) { return *this << static_cast<double>(number); }
    KeyWriter& operator<<(bool flag) { return *this << (flag ? 1.0 : 0.0); }
    // Texts are written with their length first, so that no text can pass for others.
    KeyWriter& operator<<(const std::string& text)
    {
        *this << static_cast<double>(text.size());
        key_ += text;
        return *this;
    }
    KeyWriter& operator<<(const std::optional<std::string>& text)
    {
        *this << text.has_value();
        return text ? *this << *text : *this;
    }

private:
    std::string& key_;
};

void writeOptions(KeyWriter& out, const WidgetOptions& o)
{
    out << static_cast<std::int64_t>(o.appearance) << o.showWeekends << o.showCompleted << o.showAllDay << o.showTimes
        << static_cast<std::int64_t>(o.spacing) << o.titleLines << static_cast<std::int64_t>(o.overlap)
        << static_cast<std::int64_t>(o.hours) << o.firstHour << o.lastHour << o.collapseFreeTime;
}

void writeEvent(KeyWriter& out, const AgendaEvent& e, Moment date)
{
    out << e.id << e.title << e.start.secondsSinceUnixEpoch() << e.end.secondsSinceUnixEpoch() << e.allDay << e.url
        << e.joinURL << e.colorHex << e.colorLabel << e.colorID << e.labelID << e.responseStatus << (e.end <= date);
}

} // namespace

std::string TimelineDayEvents::memoKey(const WidgetOptions& options) const
{
    std::string key;
    KeyWriter out(key);
    out << day.secondsSinceUnixEpoch() << width << height << week << snapshot->covers(day)
        << snapshot->calendarURL(day) << snapshot->timeZoneID;
    writeOptions(out, options);
    for (const auto& segment : scale.segments)
        out << segment.start << segment.end << segment.weight << segment.collapsed;
    std::vector<TimelinePlacement> own;
    if (!placements)
        own = TimelineLayout::placements(snapshot->dayEventsInPlace(day), day, snapshot->calendar());
    for (const TimelinePlacement& p : placements ? *placements : own)
        writeEvent(out, *p.event, date);
    return key;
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

std::vector<TimelineBlock> TimelineDayEvents::blocks(AgendaOverlap overlap) const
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
