#include "CalendarWidgetContent.h"

#include "CalendarTimelineWidgetView.h"
#include "DayListWidgetView.h"
#include "GeometryReader.h"
#include "Group.h"
#include "UpNextWidgetView.h"
#include "WeekOverviewWidgetView.h"
#include "WeekZentileView.h"
#include "WidgetOptionsKey.h"

using namespace viewkit;

namespace {

constexpr double compactWidth = 210;
constexpr double compactHeight = 200;

View layoutView(AgendaStyle layout, const SharedSnapshot& snapshot, Moment date, bool sample,
               const std::shared_ptr<SceneMemo>& memo)
{
    switch (layout) {
    case AgendaStyle::upNext:
        return UpNextWidgetView{snapshot, date, sample};
    case AgendaStyle::dayList:
        return DayListWidgetView{snapshot, date, sample};
    case AgendaStyle::dayTimeline:
        return CalendarTimelineWidgetView{snapshot, date, false, sample, memo};
    case AgendaStyle::weekTimeline:
        return CalendarTimelineWidgetView{snapshot, date, true, sample, memo};
    case AgendaStyle::weekAgenda:
        return WeekZentileView{snapshot, date, sample, memo};
    case AgendaStyle::weekOverview:
        return WeekOverviewWidgetView{snapshot, date, sample, memo};
    }
    return UpNextWidgetView{snapshot, date, sample};
}

} // namespace

bool CalendarWidgetContent::isCompact(double width, double height)
{
    return width < compactWidth || height < compactHeight;
}

AgendaStyle CalendarWidgetContent::layout(AgendaStyle style, double width, double height)
{
    if (!isCompact(width, height))
        return style;
    // The week rule comes first: a narrow week design still shows a week.
    if (isWeek(style))
        return AgendaStyle::weekOverview;
    if (width < compactWidth)
        return AgendaStyle::upNext;
    return style == AgendaStyle::dayTimeline ? AgendaStyle::dayList : style;
}

View CalendarWidgetContent::body() const
{
    // Every layout, with its counts, empty states and hour range, sees only what the
    // design lets through at the rendered instant. No layout reads events beyond the week
    // of that instant (a day layout reads its day's), so the others are left out first.
    SharedSnapshot shown = options.filteredOfDays(snapshot, snapshot->weekDays(date), date);
    return GeometryReader([shown = std::move(shown), style = style, date = date, sample = sample, options = options,
                           memo = memo](Size size) {
        return Group({layoutView(layout(style, size.width, size.height), shown, date, sample, memo)})
            .environment<WidgetOptionsKey>(options);
    });
}
