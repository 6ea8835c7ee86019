/*
 * Turns the model's list of Google calendars into picker entries. The primary calendar always
 * comes first under the fixed "primary" tag. `withChosen` extends that list with the currently
 * chosen id when the list lacks it.
 */
#include "CalendarOptions.h"

#include <algorithm>

#include "ScreenText.h"

namespace CalendarOptions {

std::vector<CalendarOption> listed(const std::vector<GoogleCalendarChoice>& calendars)
{
    // A calendar whose primary flag is unset counts as not primary.
    const auto isPrimary = [](const GoogleCalendarChoice& c) { return c.primary.value_or(false); };
    const auto primary = std::find_if(calendars.begin(), calendars.end(), isPrimary);
    // For example, [Work, Home (primary)] gives [{"primary", "Home (primary)"}, {Work's id,
    // "Work"}]. When several calendars are flagged primary, the first one names the entry and all
    // of them are left out of the loop.
    std::vector<CalendarOption> options{{primaryTag,
                                         primary == calendars.end()
                                             ? QStringLiteral("Primary calendar")
                                             : qText(primary->summary) + QStringLiteral(" (primary)")}};
    for (const auto& calendar : calendars) {
        if (!isPrimary(calendar))
            options.push_back({qText(calendar.id), qText(calendar.summary)});
    }
    return options;
}

std::vector<CalendarOption> withChosen(const std::vector<GoogleCalendarChoice>& calendars, const QString& calendarID,
                                       const std::optional<std::string>& calendarName)
{
    auto options = listed(calendars);
    // Checks the raw ids of every listed calendar, the primary one's included.
    const bool listedID = std::any_of(calendars.begin(), calendars.end(),
                                      [&](const GoogleCalendarChoice& c) { return qText(c.id) == calendarID; });
    if (calendarID != primaryTag && !listedID)
        options.push_back({calendarID, calendarName ? qText(*calendarName) : QStringLiteral("Selected calendar")});
    return options;
}

} // namespace CalendarOptions
