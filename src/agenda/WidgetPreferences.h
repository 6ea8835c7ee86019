#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WidgetDesign.h"

// The saved set of widget designs, in the user's order, and the id of the default one.
struct WidgetPreferences {
    // The id a widget's configuration uses for "whatever the default design is".
    static constexpr std::string_view appDefaultID = "app-default";

    std::vector<WidgetDesign> designs;
    std::string defaultDesignID;

    // The three built-in designs: "up-next" (the default), "day" and "week".
    static WidgetPreferences defaults();
    // The design used when a set holds none: the first built-in design.
    static WidgetDesign fallbackDesign();

    // The design named by `defaultDesignID`, else the first, else the fallback design.
    WidgetDesign defaultDesign() const;
    // The design with `id`; no id, "app-default" and an unknown id give the default design.
    WidgetDesign design(const std::optional<std::string>& id) const;

    bool operator==(const WidgetPreferences&) const = default;
};
