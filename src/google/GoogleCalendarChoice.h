#pragma once

#include <optional>
#include <string>
#include <vector>

// One calendar of the account, as the calendar list gives it: what the user chooses from.
// Choices are identified by `id` wherever they are listed.
struct GoogleCalendarChoice {
    std::string id;
    std::string summary;                        // the calendar's title
    std::optional<std::string> backgroundColor; // "#039BE5" and the like
    std::optional<bool> primary;                // true for the account's primary calendar

    // All four fields; an absent colour or flag equals only another absent one.
    bool operator==(const GoogleCalendarChoice&) const = default;

    // Sorts stably: primary calendars first, then by title in the user's locale without
    // regard to letter case; calendars that compare equal keep their order.
    static void sort(std::vector<GoogleCalendarChoice>& choices);
};
