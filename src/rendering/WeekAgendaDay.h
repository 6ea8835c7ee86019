#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "AgendaEvent.h"
#include "AgendaSnapshot.h"
#include "SharedSnapshot.h"
#include "DesignEnums.h"
#include "Environment.h"
#include "Moment.h"
#include "View.h"
#include "WidgetOptions.h"

// One day cell of the week agenda: the heading ("Thu 5", blue for today) with the day's
// event count, as many of the day's events as fit the cell's height, one line each
// (colour dot, time, title), then a "+3 more" link to the day's web view for the rest, or a
// short text when the day has no events. The options come from the environment (times,
// spacing, title lines).
struct WeekAgendaDay {
    SharedSnapshot snapshot; // after the design's filter
    Moment day;              // the start of the cell's day
    Moment date;             // the instant rendered
    double height = 0;       // the cell's height, points

    // The height one event line takes, its spacing included: 14, 18 or 24 points.
    static double lineHeight(AgendaSpacing spacing);
    // How many event lines a cell of `height` shows: the whole lines that fit below the
    // heading and the insets (30 points), never negative.
    static std::size_t visibleLines(double height, AgendaSpacing spacing);
    // The most lines an event title takes: up to 2 with spacious spacing, else 1.
    static int titleLineLimit(const WidgetOptions& options);
    // "All" for an all-day event; the start "HH:mm" of a timed event when times are
    // shown; nothing otherwise.
    static std::optional<std::string> timeLabel(const AgendaEvent& event, bool showTimes, const Calendar& calendar);
    // What an empty day says: "No events" inside the saved window, else "Refresh to load".
    static std::string emptyText(const AgendaSnapshot& snapshot, Moment day);

    // Names everything the cell's drawing depends on besides the environment's built-in
    // values: the day and whether it is today, the height, the design's options, the
    // coverage and web link of the day, and every field of the day's events with whether
    // each has ended at `date`. Cells with equal keys draw the same.
    std::string memoKey(const WidgetOptions& options) const;

    viewkit::View body(const viewkit::Environment& environment) const;
};
