#include "TimelineDayHeadings.h"

#include "AgendaDateBadge.h"
#include "DateFormat.h"
#include "Spacer.h"
#include "Stack.h"
#include "Text.h"

using namespace viewkit;

View TimelineDayHeadings::body() const
{
    const Calendar calendar = snapshot->calendar();
    // Clear space over the hour gutter.
    std::vector<View> cells{Spacer(0).frame(FixedFrame{.width = 25})};
    for (const Moment& day : days) {
        const View letter = Text(DateFormat::format(day, "EEEEE", calendar))
                                .font(Font::system(8, Font::Weight::medium))
                                .foregroundStyle(Style::secondary());
        const View badge = AgendaDateBadge{.text = DateFormat::format(day, "d", calendar),
                                           .today = calendar.isSameDay(day, date),
                                           .fontSize = 12,
                                           .width = 22,
                                           .height = 22};
        cells.push_back(VStack({.alignment = HorizontalAlignment::center, .spacing = 1}, {letter, badge})
                            .frame(FlexibleFrame{.maxWidth = infinity}));
    }
    return HStack({.alignment = VerticalAlignment::center, .spacing = 3}, std::move(cells))
        .frame(FixedFrame{.height = 33});
}
