// STAND-IN until the widget rendering layer provides CalendarWidgetContent; delete this
// folder then.
#include "CalendarWidgetContent.h"

#include <string>
#include <vector>

#include "Font.h"
#include "GeometryReader.h"
#include "Stack.h"
#include "Text.h"

using namespace viewkit;

namespace {

constexpr std::size_t titlesShown = 4;

AgendaStyle chosenStyle(AgendaStyle style, Size size)
{
    const bool narrow = size.width < 210;
    if (!narrow && size.height >= 200)
        return style;
    if (isWeek(style))
        return AgendaStyle::weekOverview;
    if (narrow)
        return AgendaStyle::upNext;
    return style == AgendaStyle::dayTimeline ? AgendaStyle::dayList : style;
}

} // namespace

View CalendarWidgetContent::body() const
{
    const AgendaSnapshot shown = options.filtered(snapshot, date);
    const AgendaStyle designStyle = style;
    const bool isSample = sample;
    return GeometryReader([shown, designStyle, isSample](Size size) {
        std::vector<View> rows{Text(std::string(displayTitle(chosenStyle(designStyle, size))))
                                   .font(Font::system(15, Font::Weight::semibold))};
        if (!shown.connected) {
            rows.push_back(Text("Connect Google Calendar in Velotide").foregroundStyle(Style::secondary()));
        } else {
            rows.push_back(Text(std::to_string(shown.events.size()) + " events").foregroundStyle(Style::secondary()));
            for (std::size_t i = 0; i < shown.events.size() && i < titlesShown; ++i)
                rows.push_back(Text(shown.events[i].title).lineLimit(1));
        }
        if (isSample)
            rows.push_back(Text("Sample data").font(Font::caption()).foregroundStyle(Style::secondary()));
        return VStack({HorizontalAlignment::leading, 4}, std::move(rows))
            .frame(FlexibleFrame{.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading()});
    });
}
