#include "CalendarHexColor.h"

#include "CalendarColors.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr std::uint64_t defaultEventValue = 0x039BE5;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads `text` as an unsigned 64-bit hexadecimal number the way the platform's integer
// parser does: one optional "+", or a "-" followed only by zeros (giving 0); nothing
// else but digits, at least one of them, and no overflow.
std::optional<std::uint64_t> parseHex(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return std::nullopt;
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4))
            return std::nullopt;
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    if (negative && value != 0)
        return std::nullopt;
    return value;
}

struct Channels {
    int red, green, blue;
};

Channels channels(std::string_view text)
{
    const std::uint64_t value = parseHex(text).value_or(defaultEventValue);
    return {static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>(value & 0xFF)};
}

} // namespace

viewkit::Color calendarHexColor(std::string_view hex)
{
    // Only the number signs at the ends go: one inside the text makes it unreadable.
    while (!hex.empty() && hex.front() == '#')
        hex.remove_prefix(1);
    while (!hex.empty() && hex.back() == '#')
        hex.remove_suffix(1);
    const Channels c = channels(hex);
    return viewkit::Color::rgb(c.red / 255.0, c.green / 255.0, c.blue / 255.0);
}

viewkit::Color blockTextColor(const AgendaEvent& event)
{
    // Every number sign goes here, so "0#39BE5" reads as 0x039BE5 (unlike calendarHexColor).
    std::string text;
    for (char c : event.colorHex.value_or("#039BE5")) {
        if (c != '#')
            text += c;
    }
    const Channels c = channels(text);
    const double luminance = 0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue;
    return luminance > 160 ? viewkit::Color::rgb(0.10, 0.12, 0.16) : viewkit::Color::white();
}

viewkit::Color eventColor(const AgendaEvent& event)
{
    if (event.colorHex)
        return calendarHexColor(*event.colorHex);
    return calendarHexColor(CalendarColors::background(event.labelID, event.colorID));
}
