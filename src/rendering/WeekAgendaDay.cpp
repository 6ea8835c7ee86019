#include "WeekAgendaDay.h"

#include <algorithm>
#include <cmath>

#include "CalendarHexColor.h"
#include "DateFormat.h"
#include "Group.h"
#include "Link.h"
#include "MemoKey.h"
#include "Shape.h"
#include "Spacer.h"
#include "Stack.h"
#include "Text.h"
#include "WidgetOptionsKey.h"

using namespace viewkit;

namespace {

// The heading and the cell's insets take this much of a cell's height.
constexpr double headingHeight = 30;
// The space between the lines of a cell, taken out of each line's height.
constexpr double lineSpacing = 3;
constexpr double cellInset = 7;
// More lines than any cell of a real widget can hold; bounds the count for odd heights.
constexpr double mostLines = 1000;
constexpr double endedOpacity = 0.55;

// One event: colour dot, time label, title; opens the event's page, or the cell's day.
View eventLine(const AgendaEvent& event, const std::string& dayURL, const WidgetOptions& options,
               const Calendar& calendar, Moment date)
{
    const std::optional<std::string> time = WeekAgendaDay::timeLabel(event, options.showTimes, calendar);
    const View label = HStack({.alignment = VerticalAlignment::center, .spacing = 4},
                              {
                                  Circle().fill(Style(eventColor(event))).frame(4, 4),
                                  when(time.has_value(), Text(time.value_or(""))
                                                             .font(Font::system(8, Font::Weight::medium).monospacedDigit())
                                                             .foregroundStyle(Style::secondary())),
                                  Text(event.title)
                                      .font(Font::system(9, Font::Weight::medium))
                                      .lineLimit(WeekAgendaDay::titleLineLimit(options)),
                              })
                           .frame(FixedFrame{.height = WeekAgendaDay::lineHeight(options.spacing) - lineSpacing})
                           .opacity(event.end <= date ? endedOpacity : 1);
    return Link(event.url.value_or(dayURL), label);
}

} // namespace

double WeekAgendaDay::lineHeight(AgendaSpacing spacing)
{
    switch (spacing) {
    case AgendaSpacing::compact:
        return 14;
    case AgendaSpacing::comfortable:
        return 18;
    case AgendaSpacing::spacious:
        return 24;
    }
    return 18;
}

std::size_t WeekAgendaDay::visibleLines(double height, AgendaSpacing spacing)
{
    const double lines = std::trunc((height - headingHeight) / lineHeight(spacing));
    if (!(lines > 0))
        return 0;
    return static_cast<std::size_t>(std::min(lines, mostLines));
}

int WeekAgendaDay::titleLineLimit(const WidgetOptions& options)
{
    return options.spacing == AgendaSpacing::spacious ? std::min(boundedTitleLines(options), 2) : 1;
}

std::optional<std::string> WeekAgendaDay::timeLabel(const AgendaEvent& event, bool showTimes,
                                                    const Calendar& calendar)
{
    if (event.allDay)
        return "All";
    if (!showTimes)
        return std::nullopt;
    return DateFormat::format(event.start, "HH:mm", calendar);
}

std::string WeekAgendaDay::emptyText(const AgendaSnapshot& snapshot, Moment day)
{
    return snapshot.covers(day) ? "No events" : "Refresh to load";
}

std::string WeekAgendaDay::memoKey(const WidgetOptions& options) const
{
    MemoKey key;
    key.day(*snapshot, day) << snapshot->calendar().isSameDay(day, date) << height << options;
    for (const AgendaEvent* event : snapshot->dayEventsInPlace(day))
        key << *event << (event->end <= date);
    return std::move(key).take();
}

View WeekAgendaDay::body(const Environment& environment) const
{
    const WidgetOptions options = widgetOptions(environment);
    const Calendar calendar = snapshot->calendar();
    const std::vector<const AgendaEvent*> events = snapshot->dayEventsInPlace(day);
    const std::size_t shown = std::min(visibleLines(height, options.spacing), events.size());
    const std::string dayURL = snapshot->calendarURL(day);

    const View heading =
        HStack({.alignment = VerticalAlignment::center, .spacing = 4},
               {
                   Text(DateFormat::format(day, "EEE d", calendar))
                       .font(Font::system(10, Font::Weight::bold, Font::Design::rounded))
                       .foregroundStyle(calendar.isSameDay(day, date) ? Style(Color::systemBlue()) : Style::primary()),
                   Spacer(0),
                   Text(std::to_string(events.size())).font(Font::system(8)).foregroundStyle(Style::secondary()),
               });

    std::vector<View> lines;
    for (std::size_t i = 0; i < shown; ++i)
        lines.push_back(eventLine(*events[i], dayURL, options, calendar, date));

    View below;
    if (shown < events.size())
        below = Link(dayURL, Text('+' + std::to_string(events.size() - shown) + " more")
                                 .font(Font::system(8))
                                 .foregroundStyle(Style::secondary()));
    else if (events.empty())
        below = Text(emptyText(snapshot, day)).font(Font::system(9)).foregroundStyle(Style::secondary());

    return VStack({.alignment = HorizontalAlignment::leading, .spacing = lineSpacing},
                  {heading, Group(std::move(lines)), below, Spacer(0)})
        .padding(cellInset)
        .frame(FixedFrame{.height = height})
        .background(RoundedRectangle(8).fill(Style::primary().opacity(0.035)));
}
