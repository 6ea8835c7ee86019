#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "CalendarHexColor.h"

using viewkit::Color;

namespace {

Color rgb(std::uint32_t value)
{
    return Color::rgb(((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0);
}

AgendaEvent eventColored(std::optional<std::string> hex)
{
    AgendaEvent e;
    e.id = "event";
    e.colorHex = std::move(hex);
    return e;
}

const Color darkInk = Color::rgb(0.10, 0.12, 0.16);

struct HexCase {
    const char* text;
    std::uint32_t value;
};

TEST(CalendarHexColor, ReadsTheTextByTheRulesOfPart2110)
{
    const HexCase cases[] = {
        {"#039BE5", 0x039BE5},
        {"039BE5", 0x039BE5},
        {"##039BE5#", 0x039BE5},
        {"#039be5", 0x039BE5},
        {"#F6BF26", 0xF6BF26},
        {"#FFF", 0x000FFF},                 // no short form
        {"#80FF0000", 0xFF0000},            // bits above 23 ignored
        {"FFFFFFFFFFFFFFFF", 0xFFFFFF},     // 2^64 − 1 still reads
        {"00000000000000000000000001", 0x000001}, // leading zeros do not overflow
        {"+039BE5", 0x039BE5},
        {"-0", 0x000000},
        {"-000", 0x000000},
        {"#-0#", 0x000000},
        // Unreadable: the default event blue.
        {"", 0x039BE5},
        {"#", 0x039BE5},
        {"###", 0x039BE5},
        {"blue", 0x039BE5},
        {" #039BE5", 0x039BE5},
        {"#039BE5 ", 0x039BE5},
        {"#03 9BE5", 0x039BE5},
        {"0#39BE5", 0x039BE5},
        {"-1", 0x039BE5},
        {"-", 0x039BE5},
        {"+", 0x039BE5},
        {"++1", 0x039BE5},
        {"+-0", 0x039BE5},
        {"0x123456", 0x039BE5},
        {"10000000000000000", 0x039BE5}, // 2^64: overflow
        {"#12345G", 0x039BE5},
    };
    for (const HexCase& c : cases)
        EXPECT_EQ(calendarHexColor(c.text), rgb(c.value)) << '"' << c.text << '"';
}

TEST(CalendarHexColor, IsOpaqueSRGBInUnitChannels)
{
    EXPECT_EQ(calendarHexColor("#039BE5"), Color::rgb(3 / 255.0, 155 / 255.0, 229 / 255.0, 1));
    EXPECT_EQ(calendarHexColor("nonsense"), defaultEventColor);
    EXPECT_EQ(calendarHexColor("#80FF0000").opacity, 1);
}

TEST(BlockTextColor, DarkInkOnlyOnLightColours)
{
    EXPECT_EQ(blockTextColor(eventColored("#FFFFFF")), darkInk);
    EXPECT_EQ(blockTextColor(eventColored("#F6BF26")), darkInk); // L ≈ 191.6
    EXPECT_EQ(blockTextColor(eventColored("#039BE5")), Color::white()); // L ≈ 128.0
    EXPECT_EQ(blockTextColor(eventColored("#A0A0A0")), Color::white()); // L = 160, not above
    EXPECT_EQ(blockTextColor(eventColored("#A1A1A1")), darkInk);        // L = 161
    EXPECT_EQ(blockTextColor(eventColored("#000000")), Color::white());
}

TEST(BlockTextColor, StandardGoogleColoursAllButBananaGetWhite)
{
    for (const char* hex : {"#7986CB", "#33B679", "#8E24AA", "#E67C73", "#F4511E", "#039BE5", "#616161",
                            "#3F51B5", "#0B8043", "#D50000"})
        EXPECT_EQ(blockTextColor(eventColored(hex)), Color::white()) << hex;
    EXPECT_EQ(blockTextColor(eventColored("#F6BF26")), darkInk);
}

TEST(BlockTextColor, ReadsTheEventsOwnTextWithEveryNumberSignRemoved)
{
    // Every "#" goes, so "0#39BE5" is 0x039BE5 here while calendarHexColor cannot read it.
    EXPECT_EQ(blockTextColor(eventColored("0#39BE5")), Color::white());
    EXPECT_EQ(blockTextColor(eventColored("FF#FF#FF")), darkInk);
    EXPECT_EQ(calendarHexColor("FF#FF#FF"), defaultEventColor);
    // No colour of its own: the default blue, white ink (whatever the palette fills with).
    EXPECT_EQ(blockTextColor(eventColored(std::nullopt)), Color::white());
    AgendaEvent labelled = eventColored(std::nullopt);
    labelled.colorID = std::string("5");
    EXPECT_EQ(blockTextColor(labelled), Color::white());
    // Unreadable text: the default blue, white ink.
    EXPECT_EQ(blockTextColor(eventColored("white")), Color::white());
}

} // namespace
