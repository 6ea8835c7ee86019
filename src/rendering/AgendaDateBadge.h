#pragma once

#include <string>

#include "Environment.h"
#include "Style.h"
#include "View.h"

// The circled day number of the timeline day headings and the week-overview columns
//: a plain number, or for today a number on a filled circle whose colours
// follow the widget rendering mode.
//     AgendaDateBadge{.text = "6", .today = true, .fontSize = 11, .width = 20, .height = 20}
struct AgendaDateBadge {
    std::string text;
    bool today = false;
    double fontSize = 11;
    double width = 20;
    double height = 20;

    struct Colors {
        viewkit::Style circle; // clear when no circle shows
        viewkit::Style number;
    };
    // The circle fill and the number colour of a badge (today first, then vibrant, then
    // accented).
    static Colors colors(bool today, viewkit::WidgetRenderingMode mode);

    viewkit::View body(const viewkit::Environment& environment) const;
};
