#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SharedSnapshot.h"
#include "Calendar.h"
#include "Environment.h"
#include "Moment.h"
#include "SceneMemo.h"
#include "View.h"

// The week-agenda layout: under the header the shown days of the week of `date` as a grid
// of day cells (two columns, four in a space wider than 520 points), each listing what
// fits of its day's events, and the footer below. It has no empty view of its own: without
// data every cell says so. The design's options come from the environment.
struct WeekZentileView {
    SharedSnapshot snapshot; // after the design's filter
    Moment date;             // the instant rendered; its week is shown
    bool sample = false;     // the snapshot is the built-in sample week
    // Where the day cells are remembered between related layouts (the entries of one
    // widget timeline); none: every layout draws them afresh.
    std::shared_ptr<viewkit::SceneMemo> memo = nullptr;

    // The grid of `dayCount` cells in a space of `width` × `height`.
    struct Grid {
        int columns = 2;
        int rows = 1;
        double cellHeight = 36; // never below 36
    };
    static Grid grid(std::size_t dayCount, double width, double height);

    // The header's subtitle: the first and last day, each "MMM d", joined by an en dash
    // ("Dec 15 – Dec 19"), in the zone of `calendar`.
    static std::string rangeText(const std::vector<Moment>& days, const Calendar& calendar);

    viewkit::View body(const viewkit::Environment& environment) const;
};
