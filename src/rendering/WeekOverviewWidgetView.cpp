#include "WeekOverviewWidgetView.h"

#include <algorithm>

#include "AgendaDateBadge.h"
#include "AgendaEmptyView.h"
#include "DateFormat.h"
#include "GeometryReader.h"
#include "Link.h"
#include "MemoKey.h"
#include "Memoized.h"
#include "MiniDayBar.h"
#include "Stack.h"
#include "Text.h"
#include "WidgetOptionsKey.h"
#include "ZentileFooter.h"
#include "ZentileHeader.h"

using namespace viewkit;

namespace {

constexpr double narrowWidth = 210;

// One day of the week: weekday, date badge, mini day bar and count, opening the day in the
// web calendar. The columns share the width evenly even where a badge is wider than its
// share (seven narrow columns in a small widget): the badge then reaches a little into
// the spacing instead of pushing the last days out of the widget.
View dayColumn(const AgendaSnapshot& snapshot, const Calendar& calendar, Moment day, Moment date,
               const WeekOverviewWidgetView::Metrics& m)
{
    std::vector<AgendaEvent> events = snapshot.dayEvents(day);
    const std::string count = WeekOverviewWidgetView::countText(snapshot, day, events.size());
    const View label =
        VStack({.alignment = HorizontalAlignment::center, .spacing = m.columnStackSpacing},
               {
                   Text(DateFormat::format(day, m.narrow ? "EEEEE" : "EEE", calendar))
                       .font(Font::system(m.textSize, Font::Weight::medium))
                       .foregroundStyle(Style::secondary()),
                   AgendaDateBadge{.text = DateFormat::format(day, "d", calendar),
                                   .today = calendar.isSameDay(day, date),
                                   .fontSize = m.badgeFontSize,
                                   .width = m.badgeWidth,
                                   .height = m.badgeHeight},
                   View(MiniDayBar{std::move(events), day, calendar}).frame(FlexibleFrame{.maxHeight = infinity}),
                   Text(count)
                       .font(Font::system(m.textSize, Font::Weight::semibold, Font::Design::rounded))
                       .foregroundStyle(Style::secondary()),
               })
            .frame(FlexibleFrame{.minWidth = 0, .maxWidth = infinity});
    return Link(snapshot.calendarURL(day), label);
}

// One day column, laid out only when it is drawn: a memo may draw it instead.
struct DayColumn {
    SharedSnapshot snapshot;
    Moment day;
    Moment date;
    WeekOverviewWidgetView::Metrics metrics;

    View body() const { return dayColumn(snapshot, snapshot->calendar(), day, date, metrics); }

    // Everything the column's drawing depends on besides the environment's built-in values.
    std::string memoKey() const
    {
        MemoKey key;
        const WeekOverviewWidgetView::Metrics& m = metrics;
        key.day(*snapshot, day) << snapshot->calendar().isSameDay(day, date) << m.narrow << m.outerSpacing
                                << m.columnSpacing << m.columnStackSpacing << m.textSize << m.badgeFontSize
                                << m.badgeWidth << m.badgeHeight;
        for (const AgendaEvent* event : snapshot->dayEventsInPlace(day))
            key << *event;
        return std::move(key).take();
    }
};

View memoizedColumn(const DayColumn& column, const std::shared_ptr<SceneMemo>& memo)
{
    return memo ? memoized(column, memo, column.memoKey()) : View(column);
}

} // namespace

WeekOverviewWidgetView::Metrics WeekOverviewWidgetView::metrics(double width, double gap)
{
    if (width < narrowWidth)
        return {.narrow = true,
                .outerSpacing = std::min(8.0, gap),
                .columnSpacing = gap * 0.5,
                .columnStackSpacing = 3,
                .textSize = 8,
                .badgeFontSize = 12,
                .badgeWidth = 18,
                .badgeHeight = 20};
    return {.narrow = false,
            .outerSpacing = std::min(12.0, gap),
            .columnSpacing = gap,
            .columnStackSpacing = 6,
            .textSize = 10,
            .badgeFontSize = 19,
            .badgeWidth = 29,
            .badgeHeight = 29};
}

std::string WeekOverviewWidgetView::subtitle(const std::vector<Moment>& days, const Calendar& calendar)
{
    if (days.empty())
        return {};
    return DateFormat::format(days.front(), "MMM d", calendar) + " \u2013 " +
           DateFormat::format(days.back(), "d", calendar);
}

std::string WeekOverviewWidgetView::countText(const AgendaSnapshot& snapshot, Moment day, std::size_t count)
{
    return snapshot.covers(day) ? std::to_string(count) : "?";
}

View WeekOverviewWidgetView::body(const Environment& environment) const
{
    const WidgetOptions options = widgetOptions(environment);
    return GeometryReader([self = *this, options](Size size) {
               const Calendar calendar = self.snapshot->calendar();
               const std::vector<Moment> days = options.days(self.snapshot, self.date);
               const Metrics m = metrics(size.width, gap(options.spacing));

               View content;
               if (self.snapshot->connected) {
                   std::vector<View> columns;
                   for (Moment day : days)
                       columns.push_back(memoizedColumn(DayColumn{self.snapshot, day, self.date, m}, self.memo));
                   content = HStack({.alignment = VerticalAlignment::top, .spacing = m.columnSpacing},
                                    std::move(columns));
               } else {
                   content = AgendaEmptyView{self.snapshot, self.date};
               }
               return VStack({.alignment = HorizontalAlignment::leading, .spacing = m.outerSpacing},
                             {
                                 ZentileHeader{"This Week", subtitle(days, calendar)},
                                 content,
                                 ZentileFooter{self.snapshot, self.date, self.sample},
                             });
           })
        .privacySensitive();
}
