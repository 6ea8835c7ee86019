#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CalendarColors.h"

// One calendar's identity and event labels, from which a sync builds its palette.
struct GoogleCalendarMetadata {
    struct LabelProperties {
        struct Label {
            std::string id; // what events carry as their label id
            std::optional<std::string> name;
            std::string backgroundColor;
        };
        std::optional<std::vector<Label>> eventLabels;
    };

    std::string id;
    std::optional<std::string> summary;
    std::optional<LabelProperties> labelProperties;

    // The calendar's palette: its labels (a later label with the same id wins; a label
    // without a name is called "Calendar label"), Google's standard event colours, and
    // `background` (the calendar's colour in the calendar list, taken as it is) as the
    // default, or "#039BE5" without one.
    CalendarColors::Palette palette(const std::optional<std::string>& background) const;
};
