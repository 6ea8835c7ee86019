#include "CalendarTimelineWidgetView.h"

#include <algorithm>
#include <utility>

#include "AgendaEmptyView.h"
#include "DateFormat.h"
#include "GeometryReader.h"
#include "Group.h"
#include "Stack.h"
#include "TimelineAllDayRow.h"
#include "TimelineDayHeadings.h"
#include "TimelineGrid.h"
#include "TimelineLayout.h"
#include "WidgetOptionsKey.h"
#include "ZentileFooter.h"
#include "ZentileHeader.h"

using namespace viewkit;

std::vector<Moment> CalendarTimelineWidgetView::days(const WidgetOptions& options) const
{
    if (week)
        return options.days(snapshot, date);
    return {snapshot->calendar().startOfDay(date)};
}

HourRange CalendarTimelineWidgetView::visibleHours(const WidgetOptions& options, const AgendaSnapshot& snapshot,
                                                   const std::vector<Moment>& days)
{
    switch (options.hours) {
    case AgendaHours::automatic:
        return TimelineLayout::hourRange(snapshot, days);
    case AgendaHours::custom: {
        const std::int64_t lower = std::min<std::int64_t>(23, std::max<std::int64_t>(options.firstHour, 0));
        const std::int64_t upper = std::min<std::int64_t>(24, std::max<std::int64_t>(options.lastHour, lower + 1));
        return {lower, upper};
    }
    case AgendaHours::fullDay:
        return {0, 24};
    }
    return TimelineLayout::hourRange(snapshot, days);
}

std::string CalendarTimelineWidgetView::title() const
{
    return week ? "Week Timeline" : "Day Timeline";
}

std::string CalendarTimelineWidgetView::subtitle(const std::vector<Moment>& days) const
{
    const Calendar calendar = snapshot->calendar();
    if (!week)
        return DateFormat::format(date, "EEEE, MMMM d", calendar);
    return DateFormat::format(days.front(), "MMM d", calendar) + " \u2013 " +
           DateFormat::format(days.back(), "MMM d", calendar);
}

std::vector<std::vector<AgendaEvent>> CalendarTimelineWidgetView::allDayLists(const std::vector<Moment>& days) const
{
    std::vector<std::vector<AgendaEvent>> lists;
    for (const Moment& day : days) {
        std::vector<AgendaEvent> allDay;
        for (const AgendaEvent* event : snapshot->dayEventsInPlace(day)) {
            if (event->allDay)
                allDay.push_back(*event);
        }
        lists.push_back(std::move(allDay));
    }
    return lists;
}

View CalendarTimelineWidgetView::content(const WidgetOptions& options) const
{
    const std::vector<Moment> shown = days(options);
    std::vector<View> items{ZentileHeader{title(), subtitle(shown)}};
    // The parts below read the events of the shown days only, so they are given only
    // those: less to copy into each part, and to search for each day.
    const SharedSnapshot shownEvents = snapshot.ofDays(shown);
    if (snapshot->connected) {
        auto allDay = allDayLists(shown);
        const bool anyAllDay = std::any_of(allDay.begin(), allDay.end(), [](const auto& list) { return !list.empty(); });
        items.push_back(when(week, TimelineDayHeadings{shownEvents, shown, date}));
        items.push_back(when(anyAllDay, TimelineAllDayRow{shownEvents, shown, std::move(allDay)}));
        const HourRange hours = visibleHours(options, shownEvents, shown);
        items.push_back(View(TimelineGrid{shownEvents, shown, hours, date, week, memo})
                            .frame(FlexibleFrame{.maxWidth = infinity, .maxHeight = infinity}));
    } else {
        items.push_back(AgendaEmptyView{snapshot, date});
    }
    items.push_back(ZentileFooter{shownEvents, date, sample});
    return VStack({.alignment = HorizontalAlignment::leading, .spacing = gap(options.spacing)}, std::move(items));
}

View CalendarTimelineWidgetView::body(const Environment& environment) const
{
    // The content does not depend on the size, only its frame does: it is built once here
    // rather than copying the whole view, agenda and all, into the reader.
    const View stack = content(widgetOptions(environment));
    return GeometryReader([stack](Size size) { return stack.frame(size.width, size.height); }).privacySensitive();
}
