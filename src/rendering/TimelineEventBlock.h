#pragma once

#include <string>

#include "AgendaEvent.h"
#include "Calendar.h"
#include "Environment.h"
#include "Moment.h"
#include "Style.h"
#include "View.h"
#include "WidgetOptions.h"

// The block of one timed event in a timeline day column: a rounded rectangle in the
// event's colour (neutral greys or the primary tint in the desktop's tinted rendering
// modes) showing the title and, when there is room, the time range; it opens the event's
// web page. Past events fade, tentative ones are lighter.
//     TimelineEventBlock{event, date, snapshot.calendar(), 40, 60, false}
struct TimelineEventBlock {
    AgendaEvent event;
    Moment date;   // the instant rendered: decides past
    Calendar zone; // the snapshot calendar: the zone of the texts and of the fallback link
    double width = 0;
    double height = 0;
    bool week = false; // drawn in the week timeline (smaller title, tighter corners)

    // The event ended at or before `date`.
    bool past() const;
    // The user's answer is exactly "tentative" (an absent answer is not).
    bool tentative() const;
    // 0.25 when past, else 0.6 when tentative, else 1.
    double fillOpacity() const;
    // The block's fill and text colour by rendering mode: vibrant greys, the accented
    // primary tint, or else the event colour with its ink.
    viewkit::Style fill(viewkit::WidgetRenderingMode mode) const;
    viewkit::Style ink(viewkit::WidgetRenderingMode mode) const;
    // "09:00–10:30": start and end, 24-hour, in the zone of `zone`.
    std::string timeLabel() const;
    // "Design review, Tuesday 14:30, Calendar event": title, weekday and start, colour label.
    std::string accessibilityText() const;
    // The tooltip: the title over the time range.
    std::string helpText() const;
    // The event's own page, else the web day view of its start day.
    std::string link() const;

    // What text fits a block of `width` × `height`.
    struct Content {
        bool shown = false;     // no text at all below 11 high or at 29 wide or less
        int titleLines = 1;     // the design's title lines above 35 high, else 1
        bool showsTime = false; // above 65 wide and 27 high, with times on
    };
    static Content content(double width, double height, const WidgetOptions& options);

    viewkit::View body(const viewkit::Environment& environment) const;

private:
    viewkit::View blockContent(const WidgetOptions& options) const;
};
