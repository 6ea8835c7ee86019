/*
 * Splits the scope list at each space and compares every piece whole against the read-only
 * calendar scope.
 */
#include "GoogleScope.h"

bool GoogleScope::includesCalendarReadOnly(std::string_view scopes)
{
    std::size_t at = 0;
    while (at < scopes.size()) {
        const auto space = scopes.find(' ', at);
        // Runs of spaces give empty pieces, which never match: "a  b" reads as "a", "", "b".
        const auto piece = scopes.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
        if (piece == calendarReadOnly)
            return true;
        if (space == std::string_view::npos)
            break;
        at = space + 1;
    }
    return false;
}
