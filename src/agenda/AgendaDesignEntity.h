#pragma once

#include <string>
#include <string_view>

// One choice of the widget's "Design" configuration field: a saved design, or the
// reserved "App default" that stands for whichever design is the default when the
// widget renders.
struct AgendaDesignEntity {
    static constexpr std::string_view typeDisplayName = "Widget design";

    std::string id;   // a design's id, or "app-default"
    std::string name; // a design's name, or "App default"

    static AgendaDesignEntity appDefault();

    // The text shown for the choice.
    const std::string& displayTitle() const { return name; }

    bool operator==(const AgendaDesignEntity&) const = default;
};
