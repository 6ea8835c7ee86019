#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "GoogleCalendarChoice.h"

// One entry of a calendar picker: the calendar id it chooses (its tag) and its label.
struct CalendarOption {
    QString tag;
    QString label;
    bool operator==(const CalendarOption&) const = default;
};

// The options of the calendar pickers of onboarding and settings.
namespace CalendarOptions {

inline const QString primaryTag = QStringLiteral("primary");

// The primary calendar first, tagged "primary" and labelled with its title and
// " (primary)" ("Primary calendar" while no listed calendar is primary), then every
// other calendar in list order, tagged with its id and labelled with its title.
std::vector<CalendarOption> listed(const std::vector<GoogleCalendarChoice>& calendars);

// The listed options, followed, while `calendarID` is neither "primary" nor the id of a
// listed calendar, by an option for it: labelled with `calendarName` (the saved agenda's
// calendar) when there is one, else "Selected calendar". A typed or earlier chosen id thus
// stays choosable while the list does not hold it.
std::vector<CalendarOption> withChosen(const std::vector<GoogleCalendarChoice>& calendars, const QString& calendarID,
                                       const std::optional<std::string>& calendarName);

} // namespace CalendarOptions
