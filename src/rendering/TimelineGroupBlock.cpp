#include "TimelineGroupBlock.h"

#include <algorithm>
#include <cmath>

#include "CalendarHexColor.h"
#include "Group.h"
#include "Link.h"
#include "Shape.h"
#include "Spacer.h"
#include "Stack.h"
#include "Text.h"

using namespace viewkit;

std::string TimelineGroupBlock::heading() const
{
    return std::to_string(events.size()) + " events";
}

bool TimelineGroupBlock::showsText(double height)
{
    return height > 10;
}

std::size_t TimelineGroupBlock::rowCount(double height, std::size_t eventCount)
{
    const double fitting = std::max(0.0, std::trunc((height - 15) / 13));
    return std::min({std::size_t{3}, static_cast<std::size_t>(fitting), eventCount});
}

std::string TimelineGroupBlock::helpText() const
{
    std::string text;
    for (const AgendaEvent& event : events) {
        if (!text.empty())
            text += "\n";
        text += event.title;
    }
    return text;
}

namespace {

View row(const AgendaEvent& event)
{
    return HStack({.alignment = VerticalAlignment::center, .spacing = 3},
                  {Circle().fill(Style(eventColor(event))).frame(4, 4), Text(event.title).font(Font::system(8)).lineLimit(1)});
}

} // namespace

View TimelineGroupBlock::body() const
{
    std::vector<View> rows;
    if (showsText(height)) {
        rows.push_back(Text(heading()).font(Font::system(8, Font::Weight::bold)).lineLimit(1));
        const std::size_t count = rowCount(height, events.size());
        for (std::size_t i = 0; i < count; ++i)
            rows.push_back(row(events[i]));
    }
    rows.push_back(Spacer(0));
    const View label = VStack({.alignment = HorizontalAlignment::leading, .spacing = 2}, std::move(rows))
                           .padding(3)
                           .frame(FlexibleFrame{.maxWidth = infinity, .maxHeight = infinity,
                                                .alignment = Alignment::topLeading()})
                           .background(RoundedRectangle(4).fill(Style::primary().opacity(0.08)))
                           .overlay(RoundedRectangle(4).strokeBorder(Style::primary().opacity(0.12), 0.5));
    return Link(calendarURL, label).clipped().help(helpText());
}
