#include "TimelineAllDayRow.h"

#include "CalendarHexColor.h"
#include "Group.h"
#include "Link.h"
#include "Shape.h"
#include "Stack.h"
#include "Text.h"

using namespace viewkit;

namespace {

constexpr std::size_t chipsPerDay = 2;

View secondaryCaption(std::string text)
{
    return Text(std::move(text)).font(Font::system(7)).foregroundStyle(Style::secondary());
}

} // namespace

TimelineAllDayRow::DayChips TimelineAllDayRow::chips(const std::vector<AgendaEvent>& dayEvents)
{
    if (dayEvents.size() <= chipsPerDay)
        return {dayEvents, std::nullopt};
    return {{dayEvents.begin(), dayEvents.begin() + chipsPerDay}, '+' + std::to_string(dayEvents.size() - chipsPerDay)};
}

std::string TimelineAllDayRow::chipLink(const AgendaEvent& event, Moment day) const
{
    return event.url ? *event.url : snapshot->calendarURL(day);
}

View TimelineAllDayRow::column(const std::vector<AgendaEvent>& dayEvents, Moment day) const
{
    const DayChips shown = chips(dayEvents);
    std::vector<View> items;
    for (const AgendaEvent& event : shown.chips) {
        const View label = Text(event.title)
                               .font(Font::system(7, Font::Weight::medium))
                               .lineLimit(1)
                               .padding(Edges::horizontal, 3)
                               .frame(FlexibleFrame{.maxWidth = infinity, .alignment = Alignment::leading()})
                               .background(RoundedRectangle(3).fill(Style(eventColor(event).opacityScaled(0.22))));
        items.push_back(Link(chipLink(event, day), label));
    }
    if (shown.overflow)
        items.push_back(secondaryCaption(*shown.overflow));
    return VStack({.alignment = HorizontalAlignment::leading, .spacing = 2}, std::move(items))
        .frame(FlexibleFrame{.maxWidth = infinity, .minHeight = 12, .alignment = Alignment::topLeading()});
}

View TimelineAllDayRow::body() const
{
    std::vector<View> columns{secondaryCaption("All").frame(FixedFrame{.width = 25})};
    for (std::size_t i = 0; i < days.size() && i < events.size(); ++i)
        columns.push_back(column(events[i], days[i]));
    return HStack({.alignment = VerticalAlignment::top, .spacing = 3}, std::move(columns));
}
