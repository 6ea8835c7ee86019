#include "DayListRow.h"

#include "AgendaLinks.h"
#include "CalendarHexColor.h"
#include "DateFormat.h"
#include "Group.h"
#include "Link.h"
#include "Shape.h"
#include "Stack.h"
#include "Text.h"
#include "WidgetOptionsKey.h"

using namespace viewkit;

namespace {

// Rows up to this height (the comfortable one) keep their titles to one line.
constexpr double singleLineRowHeight = 30;
constexpr double endedOpacity = 0.52;

} // namespace

bool DayListRow::running() const
{
    return !event.allDay && event.start <= date && date < event.end;
}

bool DayListRow::ended() const
{
    return event.end <= date;
}

std::optional<std::string> DayListRow::timeText(const WidgetOptions& options) const
{
    if (event.allDay)
        return "All day";
    if (options.showTimes)
        return DateFormat::format(event.start, "HH:mm", zone);
    return std::nullopt;
}

int DayListRow::titleLines(const WidgetOptions& options) const
{
    return height > singleLineRowHeight ? boundedTitleLines(options) : 1;
}

std::string DayListRow::linkTarget() const
{
    return event.url.value_or(AgendaLinks::calendar(event.start, zone));
}

View DayListRow::body(const Environment& environment) const
{
    const WidgetOptions options = widgetOptions(environment);
    const Color color = eventColor(event);
    const bool isRunning = running();
    const std::optional<std::string> time = timeText(options);

    const View bar = RoundedRectangle(1.5).fill(color).frame(3, height - 8);
    View timeView;
    if (time) {
        timeView = Text(*time)
                       .font(Font::system(9, Font::Weight::semibold, Font::Design::rounded).monospacedDigit())
                       .frame({.width = 33, .alignment = Alignment::leading()})
                       .foregroundStyle(Style::secondary());
    }
    const View title = Text(event.title)
                           .font(Font::system(10, isRunning ? Font::Weight::bold : Font::Weight::medium))
                           .lineLimit(titleLines(options))
                           .frame(FlexibleFrame{.maxWidth = infinity, .alignment = Alignment::leading()});
    const View dot = when(isRunning, Circle().fill(color).frame(4, 4));
    const View label = HStack({.alignment = VerticalAlignment::center, .spacing = 6}, {bar, timeView, title, dot})
                           .frame({.height = height})
                           .opacity(ended() ? endedOpacity : 1);
    return Link(linkTarget(), label);
}
