#include "UpNextWidgetView.h"

#include <algorithm>
#include <cmath>

#include "AgendaEmptyView.h"
#include "CalendarHexColor.h"
#include "DateFormat.h"
#include "GeometryReader.h"
#include "Group.h"
#include "Link.h"
#include "Shape.h"
#include "Spacer.h"
#include "Stack.h"
#include "Text.h"
#include "WidgetOptionsKey.h"
#include "ZentileFooter.h"
#include "ZentileHeader.h"

using namespace viewkit;

namespace {

constexpr double narrowWidth = 210;
constexpr double shortHeight = 200;
constexpr int maximumRows = 6;
// What the header, the footer and their two gaps take, besides the gaps themselves.
constexpr double chromeHeight = 45;

} // namespace

bool UpNextWidgetView::isNarrow(Size size)
{
    return size.width < narrowWidth;
}

bool UpNextWidgetView::isShort(Size size)
{
    return size.height < shortHeight;
}

int UpNextWidgetView::titleLines(const WidgetOptions& options, Size size)
{
    return isShort(size) && !isNarrow(size) ? 1 : boundedTitleLines(options);
}

double UpNextWidgetView::rowHeightEstimate(const WidgetOptions& options, int titleLines)
{
    return 16.0 * titleLines + (options.showTimes ? 18 : 0) + 4;
}

int UpNextWidgetView::rowBudget(const WidgetOptions& options, Size size)
{
    if (isNarrow(size))
        return 1;
    const double g = gap(options.spacing);
    const double rows = (size.height - chromeHeight - 2 * g) / (g + rowHeightEstimate(options, titleLines(options, size)));
    // Clamped before it becomes a whole number, so no height can overflow the count.
    return static_cast<int>(std::trunc(std::clamp(rows, 1.0, static_cast<double>(maximumRows))));
}

std::vector<AgendaEvent> UpNextWidgetView::events() const
{
    return snapshot->remaining(date, true);
}

View UpNextWidgetView::body(const Environment& environment) const
{
    const WidgetOptions options = widgetOptions(environment);
    return GeometryReader([self = *this, options](Size size) { return self.content(options, size); })
        .privacySensitive();
}

View UpNextWidgetView::content(const WidgetOptions& options, Size size) const
{
    const std::vector<AgendaEvent> all = events();
    const Calendar calendar = snapshot->calendar();
    const std::string subtitle = DateFormat::format(date, "EEE, MMM d", calendar);

    View middle;
    if (!all.empty() && snapshot->connected) {
        const auto shown = std::min<std::size_t>(static_cast<std::size_t>(rowBudget(options, size)), all.size());
        std::vector<View> rows;
        for (std::size_t i = 0; i < shown; ++i)
            rows.push_back(row(all[i], options, size));
        // The rows are the stack's own children (gap apart); the spacer pushes the footer down.
        middle = Group({Group(std::move(rows)), Spacer(0)});
    } else {
        middle = AgendaEmptyView{snapshot, date};
    }
    return VStack({.alignment = HorizontalAlignment::leading, .spacing = gap(options.spacing)},
                  {ZentileHeader{"Up Next", subtitle}, middle, ZentileFooter{snapshot, date, sample}})
        .frame(FlexibleFrame{.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading()});
}

View UpNextWidgetView::row(const AgendaEvent& event, const WidgetOptions& options, Size size) const
{
    const bool narrow = isNarrow(size);
    const Color color = eventColor(event);
    const bool now = !event.allDay && event.start <= date && date < event.end;

    // The time line: "ALL DAY" whatever showTimes says, else the start when times show,
    // and the NOW mark while the event runs; absent when it would hold nothing.
    View time;
    if (event.allDay || options.showTimes) {
        time = Text(event.allDay ? "ALL DAY" : DateFormat::format(event.start, "HH:mm", snapshot->calendar()))
                   .font(Font::system(narrow ? 17 : 12, Font::Weight::bold, Font::Design::rounded).monospacedDigit());
    }
    const View nowMark = when(now, Text("NOW").font(Font::system(8, Font::Weight::bold)).foregroundStyle(color));
    const bool hasTimeLine = event.allDay || options.showTimes || now;
    const View timeLine = when(hasTimeLine, HStack({.alignment = VerticalAlignment::center, .spacing = 5}, {time, nowMark}));
    const View title = Text(event.title)
                           .font(Font::system(narrow ? 12 : 13, Font::Weight::medium))
                           .lineLimit(titleLines(options, size))
                           .frame(FlexibleFrame{.maxWidth = infinity, .alignment = Alignment::leading()});
    const View label = HStack({.alignment = VerticalAlignment::top, .spacing = 9},
                              {RoundedRectangle(2).fill(color).frame({.width = 4}),
                               VStack({.alignment = HorizontalAlignment::leading, .spacing = 4}, {timeLine, title})})
                           .fixedSize(false, true);
    return Link(event.url.value_or(snapshot->calendarURL(date)), label);
}
