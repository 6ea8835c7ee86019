/*
 * Builds a calendar palette from the metadata's event labels, Google's standard event colours and
 * a default background colour.
 */
#include "GoogleCalendarMetadata.h"

CalendarColors::Palette GoogleCalendarMetadata::palette(const std::optional<std::string>& background) const
{
    CalendarColors::Palette p;
    p.defaultBackground = background.value_or(std::string(CalendarColors::fallbackColor));
    p.eventColors = CalendarColors::standardColors();
    if (labelProperties && labelProperties->eventLabels) {
        for (const auto& label : *labelProperties->eventLabels)
            p.labels[label.id] = {label.name.value_or("Calendar label"), label.backgroundColor};
    }
    return p;
}
