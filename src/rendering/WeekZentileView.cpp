#include "WeekZentileView.h"

#include <algorithm>
#include <cmath>

#include "DateFormat.h"
#include "GeometryReader.h"
#include "Grid.h"
#include "Memoized.h"
#include "Stack.h"
#include "WeekAgendaDay.h"
#include "WidgetOptionsKey.h"
#include "ZentileFooter.h"
#include "ZentileHeader.h"

using namespace viewkit;

namespace {

// Wider than this, the grid has four columns instead of two.
constexpr double fourColumnWidth = 520;
// What the header, the footer and the spacing around the grid take of the height.
constexpr double chromeHeight = 64;
constexpr double rowSpacing = 8;
constexpr double columnSpacing = 10;
constexpr double minimumCellHeight = 36;

} // namespace

WeekZentileView::Grid WeekZentileView::grid(std::size_t dayCount, double width, double height)
{
    Grid g;
    g.columns = width > fourColumnWidth ? 4 : 2;
    // The day list is never empty; one row at least keeps the division sound regardless.
    const auto count = static_cast<int>(std::max<std::size_t>(dayCount, 1));
    g.rows = (count + g.columns - 1) / g.columns;
    g.cellHeight = std::max((height - chromeHeight - rowSpacing * (g.rows - 1)) / g.rows, minimumCellHeight);
    return g;
}

std::string WeekZentileView::rangeText(const std::vector<Moment>& days, const Calendar& calendar)
{
    if (days.empty())
        return {};
    return DateFormat::format(days.front(), "MMM d", calendar) + " \u2013 " +
           DateFormat::format(days.back(), "MMM d", calendar);
}

View WeekZentileView::body(const Environment& environment) const
{
    const WidgetOptions options = widgetOptions(environment);
    return GeometryReader([self = *this, options](Size size) {
               const std::vector<Moment> days = options.days(self.snapshot, self.date);
               const Grid g = grid(days.size(), size.width, size.height);

               std::vector<View> cells;
               for (Moment day : days) {
                   // The cell reads only its day of the shared agenda.
                   const WeekAgendaDay cell{self.snapshot, day, self.date, g.cellHeight};
                   cells.push_back(self.memo ? memoized(cell, self.memo, cell.memoKey(options)) : View(cell));
               }
               const std::vector<GridItem> columns(static_cast<std::size_t>(g.columns),
                                                   GridItem::flexible(10, infinity, columnSpacing));
               return VStack({.alignment = HorizontalAlignment::leading, .spacing = 9},
                             {
                                 ZentileHeader{"Week Agenda", rangeText(days, self.snapshot->calendar())},
                                 LazyVGrid({.columns = columns,
                                            .alignment = HorizontalAlignment::leading,
                                            .spacing = rowSpacing},
                                           std::move(cells)),
                                 ZentileFooter{self.snapshot, self.date, self.sample},
                             });
           })
        .privacySensitive();
}
