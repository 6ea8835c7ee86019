#pragma once

#include "Path.h"

#include <optional>
#include <string>
#include <vector>

namespace viewkit {

// One of the few system symbols the widget views, the application icon and the
// application's screens use, drawn as vector paths in a unit square: "arrow.clockwise",
// "arrow.triangle.2.circlepath", "calendar", "calendar.badge.exclamationmark",
// "calendar.day.timeline.left", "chart.bar.xaxis", "checkmark.circle",
// "checkmark.circle.fill", "checkmark.shield", "clock", "cursorarrow.click.2",
// "exclamationmark.circle", "list.bullet", "lock.shield", "mug.fill", "person.crop.circle",
// "plus", "plus.rectangle.on.rectangle", "rectangle.badge.plus", "rectangle.on.rectangle",
// "rectangle.split.3x1", "slider.horizontal.3" and "sun.horizon".
struct SystemSymbol {
    // A part of a symbol: a path filled (even-odd: a subpath inside another is a hole), or
    // stroked with the symbol's line width.
    struct Part {
        Path path;
        bool filled = false;
    };
    std::vector<Part> parts;

    // The symbol of that name, or nothing for a name not drawn here.
    static std::optional<SystemSymbol> named(const std::string& name);
};

} // namespace viewkit
