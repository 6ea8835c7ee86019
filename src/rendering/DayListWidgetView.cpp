#include "DayListWidgetView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "AgendaEmptyView.h"
#include "DateFormat.h"
#include "DayListRow.h"
#include "GeometryReader.h"
#include "Group.h"
#include "Link.h"
#include "Spacer.h"
#include "Stack.h"
#include "Text.h"
#include "WidgetOptionsKey.h"
#include "ZentileFooter.h"
#include "ZentileHeader.h"

using namespace viewkit;

namespace {

constexpr int maximumColumns = 3;
// What the header, the footer and the gaps around the columns take.
constexpr double chromeHeight = 64;
constexpr double columnSpacing = 12;
// Far more rows than any screen holds; it only keeps the arithmetic within an int.
constexpr int maximumCapacity = 1'000'000;

// x truncated toward zero, held within [1, limit] first so no height can overflow an int.
int wholeAtLeastOne(double x, int limit)
{
    return static_cast<int>(std::trunc(std::clamp(x, 1.0, static_cast<double>(limit))));
}

} // namespace

DayListWidgetView::Columns DayListWidgetView::columns(int count, double height, double rowHeight)
{
    Columns c;
    c.capacity = wholeAtLeastOne((height - chromeHeight) / rowHeight, maximumCapacity);
    c.count = std::min(maximumColumns, wholeAtLeastOne(std::ceil(double(count) / c.capacity), maximumColumns));
    c.rowsPerColumn = std::min(wholeAtLeastOne(std::ceil(double(count) / c.count), std::max(1, count)), c.capacity);
    c.overflow = std::max(0, count - c.count * c.capacity);
    return c;
}

std::vector<AgendaEvent> DayListWidgetView::events() const
{
    return snapshot->dayEvents(date);
}

std::string DayListWidgetView::subtitle() const
{
    return DateFormat::format(date, "EEEE, MMM d", snapshot->calendar()) + " \u00B7 " + std::to_string(events().size())
        + " events";
}

View DayListWidgetView::body(const Environment& environment) const
{
    const WidgetOptions options = widgetOptions(environment);
    return GeometryReader([self = *this, options](Size size) { return self.content(options, size); })
        .privacySensitive();
}

View DayListWidgetView::content(const WidgetOptions& options, Size size) const
{
    const std::vector<AgendaEvent> all = events();
    const View middle = !all.empty() && snapshot->connected ? list(all, options, size)
                                                           : View(AgendaEmptyView{snapshot, date});
    return VStack({.alignment = HorizontalAlignment::leading, .spacing = gap(options.spacing)},
                  {ZentileHeader{"Today\u2019s List", subtitle()}, middle, ZentileFooter{snapshot, date, sample}});
}

View DayListWidgetView::list(const std::vector<AgendaEvent>& all, const WidgetOptions& options, Size size) const
{
    const double height = rowHeight(options.spacing);
    const Columns layout = columns(static_cast<int>(all.size()), size.height, height);
    const Calendar zone = snapshot->calendar();

    std::vector<View> columnViews;
    for (int i = 0; i < layout.count; ++i) {
        std::vector<View> rows;
        const std::size_t first = static_cast<std::size_t>(i) * layout.rowsPerColumn;
        const std::size_t last = std::min(all.size(), first + static_cast<std::size_t>(layout.rowsPerColumn));
        for (std::size_t e = first; e < last; ++e)
            rows.push_back(DayListRow{all[e], date, zone, height});
        rows.push_back(Spacer(0));
        columnViews.push_back(VStack({.alignment = HorizontalAlignment::leading, .spacing = 0}, std::move(rows))
                                  .frame(FlexibleFrame{.maxWidth = infinity,
                                                       .maxHeight = infinity,
                                                       .alignment = Alignment::topLeading()}));
    }
    const View grid = HStack({.alignment = VerticalAlignment::top, .spacing = columnSpacing}, std::move(columnViews));
    if (layout.overflow == 0)
        return grid;
    const View more = Link(snapshot->calendarURL(date),
                           Text(std::to_string(layout.overflow) + " more \u00B7 Open full day")
                               .font(Font::system(9))
                               .foregroundStyle(Style::secondary()));
    return Group({grid, more});
}
