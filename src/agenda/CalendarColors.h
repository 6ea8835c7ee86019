#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AgendaEvent.h"

// The colour of an event, as "#RRGGBB" text, from what Google says about it (label id,
// colour id) and from a calendar's palette.
namespace CalendarColors {

// The colours of one calendar.
struct Palette {
    struct Label {
        std::string name;
        std::string background;
        bool operator==(const Label&) const = default;
    };

    std::string defaultBackground;                  // for events nothing else decides
    std::map<std::string, std::string> eventColors; // by Google colour id
    std::map<std::string, Label> labels;            // by Google event label id

    bool operator==(const Palette&) const = default;
};

// The colour of the whole system when nothing decides one (also colour id "7").
inline constexpr std::string_view fallbackColor = "#039BE5";

// Google Calendar's eleven event colours, by colour id "1" to "11".
const std::map<std::string, std::string>& standardColors();

// The palette shipped as the resource "calendar-colors.json", if any; read once per
// process (safely from any thread) and kept.
const std::optional<Palette>& palette();

// Resolves a colour: a label colour of the palette in force wins, then its event colour,
// then the standard colour of the id, then the palette's default (or the fallback). The
// palette in force is `given`, or the resource palette when none is given.
std::string background(const std::optional<std::string>& labelID, const std::optional<std::string>& colorID,
                       const Palette* given = nullptr);

// The name of the label `labelID` in the palette in force, if it has one.
std::optional<std::string> labelName(const std::optional<std::string>& labelID, const Palette* given = nullptr);

// A palette rebuilt from the label colours that saved events carry.
Palette cachedPalette(const std::vector<AgendaEvent>& events);

// The JSON form of a palette: every key required, unknown keys ignored. Decoding fails
// with a Json::DecodingError.
Palette decodePalette(std::string_view bytes);
std::string encodePalette(const Palette& palette);

} // namespace CalendarColors
