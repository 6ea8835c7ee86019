#pragma once

#include "Path.h"

#include <optional>
#include <string>
#include <vector>

namespace viewkit {

// One of the few system symbols the widget views and the application use, drawn as vector
// paths in a unit square: "arrow.clockwise", "calendar", "calendar.badge.exclamationmark",
// "exclamationmark.circle", "mug.fill" and "sun.horizon".
struct SystemSymbol {
    // A part of a symbol: a path filled, or stroked with the symbol's line width.
    struct Part {
        Path path;
        bool filled = false;
    };
    std::vector<Part> parts;

    // The symbol of that name, or nothing for a name not drawn here.
    static std::optional<SystemSymbol> named(const std::string& name);
};

} // namespace viewkit
