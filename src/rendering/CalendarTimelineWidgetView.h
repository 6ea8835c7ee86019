#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AgendaEvent.h"
#include "AgendaSnapshot.h"
#include "Environment.h"
#include "HourRange.h"
#include "Moment.h"
#include "SceneMemo.h"
#include "SharedSnapshot.h"
#include "View.h"
#include "WidgetOptions.h"

// The day and week timelines: the widget header, then (when a calendar is connected) the
// week's day headings, the all-day row and the hour grid with the day columns of events,
// and the widget footer. The day timeline shows the rendered day; the week timeline the
// days of its week that the design shows.
//     CalendarTimelineWidgetView{filteredSnapshot, date, true, false}
struct CalendarTimelineWidgetView {
    SharedSnapshot snapshot; // after the design's filter
    Moment date;             // the instant rendered
    bool week = false; // true: the week timeline; false: the day timeline
    bool sample = false;     // the snapshot is the built-in sample week
    // Where the day columns are remembered between related layouts; see TimelineGrid.
    std::shared_ptr<viewkit::SceneMemo> memo = nullptr;

    // The shown days: the start of the rendered day, or the design's days of its week.
    std::vector<Moment> days(const WidgetOptions& options) const;
    // The visible hours by the design: fitted to the shown days' events, the design's own
    // hours clamped to 0...24 with at least one hour, or the full day.
    static HourRange visibleHours(const WidgetOptions& options, const AgendaSnapshot& snapshot,
                                  const std::vector<Moment>& days);
    // "Week Timeline" or "Day Timeline".
    std::string title() const;
    // "Mar 2 – Mar 8" (first and last shown day) or "Thursday, March 5".
    std::string subtitle(const std::vector<Moment>& days) const;
    // Each shown day's all-day events, in the snapshot's day order.
    std::vector<std::vector<AgendaEvent>> allDayLists(const std::vector<Moment>& days) const;

    viewkit::View body(const viewkit::Environment& environment) const;

private:
    // Header, timeline and footer stacked, to be framed to the offered size.
    viewkit::View content(const WidgetOptions& options) const;
};
