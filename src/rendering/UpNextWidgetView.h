#pragma once

#include <vector>

#include "SharedSnapshot.h"
#include "Environment.h"
#include "Geometry.h"
#include "Moment.h"
#include "View.h"
#include "WidgetOptions.h"

// The up-next layout: under the header, the events of today that have not ended yet,
// the next one first, one row each (colour bar, time and NOW mark, title), and the
// footer below. A narrow widget shows only the next event; otherwise as many rows as
// the height affords, at most six, without any word about the ones left out.
// The options come from the environment (widgetOptions).
struct UpNextWidgetView {
    SharedSnapshot snapshot; // after the design's filter
    Moment date;             // the instant rendered
    bool sample = false;     // the snapshot is the built-in sample week

    // Narrow below 210 points of width, short below 200 of height.
    static bool isNarrow(viewkit::Size size);
    static bool isShort(viewkit::Size size);
    // One title line in a short, wide widget; else the design's titleLines (bounded 1...3).
    static int titleLines(const WidgetOptions& options, viewkit::Size size);
    // The expected height of a row: 16 per title line, 18 for the time line, 4 more.
    static double rowHeightEstimate(const WidgetOptions& options, int titleLines);
    // How many rows fit: 1 when narrow, else what the height leaves below the header and
    // above the footer in rows of the estimated height, between 1 and 6.
    static int rowBudget(const WidgetOptions& options, viewkit::Size size);
    // The events of the day of `date` not ended by `date`, timed first: the rows' order.
    std::vector<AgendaEvent> events() const;

    viewkit::View body(const viewkit::Environment& environment) const;

private:
    viewkit::View content(const WidgetOptions& options, viewkit::Size size) const;
    viewkit::View row(const AgendaEvent& event, const WidgetOptions& options, viewkit::Size size) const;
};
