#include "WidgetPreferences.h"

#include <algorithm>

WidgetDesign WidgetPreferences::fallbackDesign()
{
    return WidgetDesign{"up-next", "Up Next", AgendaStyle::upNext, WidgetOptions{}};
}

WidgetPreferences WidgetPreferences::defaults()
{
    WidgetOptions week;
    week.showWeekends = false;
    week.collapseFreeTime = true;
    return WidgetPreferences{
        {
            fallbackDesign(),
            WidgetDesign{"day", "My Day", AgendaStyle::dayTimeline, WidgetOptions{}},
            WidgetDesign{"week", "My Week", AgendaStyle::weekTimeline, week},
        },
        "up-next",
    };
}

WidgetDesign WidgetPreferences::defaultDesign() const
{
    if (designs.empty())
        return fallbackDesign();
    const auto it = std::find_if(designs.begin(), designs.end(),
                                 [this](const WidgetDesign& d) { return d.id == defaultDesignID; });
    return it != designs.end() ? *it : designs.front();
}

WidgetDesign WidgetPreferences::design(const std::optional<std::string>& id) const
{
    if (!id || *id == appDefaultID)
        return defaultDesign();
    const auto it = std::find_if(designs.begin(), designs.end(), [&id](const WidgetDesign& d) { return d.id == *id; });
    return it != designs.end() ? *it : defaultDesign();
}
