#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AgendaSnapshot.h"
#include "SharedSnapshot.h"
#include "Calendar.h"
#include "Environment.h"
#include "Moment.h"
#include "SceneMemo.h"
#include "View.h"

// The week-overview layout: under the header one narrow column per shown day of the week
// of `date`, each with its weekday, a date badge, a mini day bar of the whole day and the
// day's event count, and the footer below. A column opens its day in the web calendar.
// The design's options come from the environment (spacing; the shown days).
struct WeekOverviewWidgetView {
    SharedSnapshot snapshot; // after the design's filter
    Moment date;             // the instant rendered; its week is shown
    bool sample = false;     // the snapshot is the built-in sample week
    // Where the day columns are remembered between related layouts (the entries of one
    // widget timeline); none: every layout draws them afresh.
    std::shared_ptr<viewkit::SceneMemo> memo = nullptr;

    // The sizes of a layout below 210 points of width ("narrow") and of a wider one.
    struct Metrics {
        bool narrow = false;
        double outerSpacing = 0;       // between header, columns and footer
        double columnSpacing = 0;      // between the day columns
        double columnStackSpacing = 0; // inside a day column
        double textSize = 0;           // weekday and count
        double badgeFontSize = 0;
        double badgeWidth = 0;
        double badgeHeight = 0;
    };
    static Metrics metrics(double width, double gap);

    // The header's subtitle: the first day "MMM d", an en dash, the last day "d"
    // ("Mar 30 – 5"), in the zone of `calendar`.
    static std::string subtitle(const std::vector<Moment>& days, const Calendar& calendar);

    // What a day column shows under its bar: the number of the day's events when the saved
    // window covers the day, else "?".
    static std::string countText(const AgendaSnapshot& snapshot, Moment day, std::size_t count);

    viewkit::View body(const viewkit::Environment& environment) const;
};
