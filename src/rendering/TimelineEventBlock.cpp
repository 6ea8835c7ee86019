#include "TimelineEventBlock.h"

#include <algorithm>

#include "AgendaLinks.h"
#include "CalendarHexColor.h"
#include "DateFormat.h"
#include "Group.h"
#include "Link.h"
#include "Shape.h"
#include "Spacer.h"
#include "Stack.h"
#include "Text.h"
#include "WidgetOptionsKey.h"

using namespace viewkit;

bool TimelineEventBlock::past() const
{
    return event.end <= date;
}

bool TimelineEventBlock::tentative() const
{
    return event.responseStatus == "tentative";
}

double TimelineEventBlock::fillOpacity() const
{
    if (past())
        return 0.25;
    return tentative() ? 0.6 : 1;
}

Style TimelineEventBlock::fill(WidgetRenderingMode mode) const
{
    // Past wins over tentative wherever the two differ.
    if (mode == WidgetRenderingMode::vibrant)
        return Style(Color::gray(past() ? 0.10 : tentative() ? 0.16 : 0.24));
    if (mode == WidgetRenderingMode::accented)
        return Style::primary().opacity(past() ? 0.06 : 0.14);
    return Style(eventColor(event).opacityScaled(fillOpacity()));
}

Style TimelineEventBlock::ink(WidgetRenderingMode mode) const
{
    const bool faded = past() || tentative();
    if (mode == WidgetRenderingMode::vibrant)
        return Style(faded ? Color::gray(0.7) : Color::white());
    if (mode == WidgetRenderingMode::accented)
        return Style::primary();
    return faded ? Style::primary().opacity(0.7) : Style(blockTextColor(event));
}

std::string TimelineEventBlock::timeLabel() const
{
    return DateFormat::format(event.start, "HH:mm", zone) + "\u2013" + DateFormat::format(event.end, "HH:mm", zone);
}

std::string TimelineEventBlock::accessibilityText() const
{
    return event.title + ", " + DateFormat::format(event.start, "EEEE HH:mm", zone) + ", " +
           event.colorLabel.value_or("Calendar event");
}

std::string TimelineEventBlock::helpText() const
{
    return event.title + "\n" + timeLabel();
}

std::string TimelineEventBlock::link() const
{
    return event.url ? *event.url : AgendaLinks::calendar(event.start, zone);
}

TimelineEventBlock::Content TimelineEventBlock::content(double width, double height, const WidgetOptions& options)
{
    if (height < 11 || width <= 29)
        return {};
    return {.shown = true,
            .titleLines = height > 35 ? boundedTitleLines(options) : 1,
            .showsTime = width > 65 && height > 27 && options.showTimes};
}

View TimelineEventBlock::blockContent(const WidgetOptions& options) const
{
    const Content fit = content(width, height, options);
    if (!fit.shown)
        return EmptyView();
    return Group({
        Text(event.title).font(Font::system(week ? 8 : 10, Font::Weight::medium)).lineLimit(fit.titleLines),
        when(fit.showsTime, Text(timeLabel()).font(Font::system(8, Font::Weight::medium).monospacedDigit())),
    });
}

View TimelineEventBlock::body(const Environment& environment) const
{
    const WidgetRenderingMode mode = environment.widgetRenderingMode;
    const double horizontal = std::min(width * 0.125, 4.0);
    const double vertical = height > 13 ? 2 : 0;
    const View label = VStack({.alignment = HorizontalAlignment::leading, .spacing = 1},
                              {blockContent(widgetOptions(environment)), Spacer(0)})
                           .padding(EdgeInsets{vertical, horizontal, vertical, horizontal})
                           .frame(FlexibleFrame{.maxWidth = infinity, .maxHeight = infinity,
                                                .alignment = Alignment::topLeading()})
                           .foregroundStyle(ink(mode))
                           .background(RoundedRectangle(week ? 3 : 4).fill(fill(mode)));
    return Link(link(), label).accessibilityLabel(accessibilityText()).help(helpText());
}
