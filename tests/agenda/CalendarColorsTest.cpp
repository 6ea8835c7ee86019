#include <gtest/gtest.h>

#include <thread>

#include "CalendarColors.h"
#include "Json.h"

using CalendarColors::Palette;

namespace {

using Opt = std::optional<std::string>;

TEST(CalendarColors, StandardColoursWithoutAnyPalette)
{
    ASSERT_FALSE(CalendarColors::palette()) << "the test program ships no palette";
    EXPECT_EQ(CalendarColors::standardColors().size(), 11u);
    EXPECT_EQ(CalendarColors::background(std::nullopt, Opt("5")), "#F6BF26");
    EXPECT_EQ(CalendarColors::background(std::nullopt, Opt("12")), "#039BE5");
    EXPECT_EQ(CalendarColors::background(std::nullopt, Opt("")), "#039BE5");
    EXPECT_EQ(CalendarColors::background(Opt("label"), std::nullopt), "#039BE5");
    EXPECT_EQ(CalendarColors::background(std::nullopt, std::nullopt), "#039BE5");
    EXPECT_FALSE(CalendarColors::labelName(Opt("label")));
}

TEST(CalendarColors, ResolutionOrder)
{
    Palette p{"#111111", {{"3", "#333333"}}, {{"focus", {"Focus", "#AAAAAA"}}}};
    Palette emptyColors{"#222222", {}, {}};
    struct Case {
        const char* why;
        Opt label, color;
        const Palette* palette;
        const char* expected;
    } cases[] = {
        {"label wins over colour id", "focus", "3", &p, "#AAAAAA"},
        {"unknown label falls to the palette's colour", "other", "3", &p, "#333333"},
        {"palette without that colour falls to the standard one", "other", "4", &p, "#E67C73"},
        {"unknown colour id falls to the palette default", std::nullopt, "12", &p, "#111111"},
        {"nothing given: palette default", std::nullopt, std::nullopt, &emptyColors, "#222222"},
        {"empty event colours still know the standard ones", std::nullopt, "2", &emptyColors, "#33B679"},
        {"label with no palette entry, no colour id", "focus", std::nullopt, &emptyColors, "#222222"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalendarColors::background(c.label, c.color, c.palette), c.expected) << c.why;
}

TEST(CalendarColors, LabelNames)
{
    Palette p{"#111111", {}, {{"focus", {"Focus", "#AAAAAA"}}}};
    EXPECT_EQ(CalendarColors::labelName(Opt("focus"), &p), "Focus");
    EXPECT_FALSE(CalendarColors::labelName(Opt("other"), &p));
    EXPECT_FALSE(CalendarColors::labelName(std::nullopt, &p));
}

TEST(CalendarColors, CachedPaletteFromSavedEvents)
{
    const auto event = [](const char* label, Opt hex, Opt name) {
        AgendaEvent e;
        e.id = "e";
        e.labelID = label;
        e.colorHex = std::move(hex);
        e.colorLabel = std::move(name);
        return e;
    };
    const auto p = CalendarColors::cachedPalette({
        event("a", "#000001", std::nullopt),
        event("a", "#000002", "Deep work"),
        event("b", "#000003", std::nullopt),
        event("c", std::nullopt, "No colour"),
    });
    EXPECT_EQ(p.defaultBackground, "#039BE5");
    EXPECT_EQ(p.eventColors, CalendarColors::standardColors());
    ASSERT_EQ(p.labels.size(), 2u);
    EXPECT_EQ(p.labels.at("a"), (Palette::Label{"Deep work", "#000002"}));
    EXPECT_EQ(p.labels.at("b"), (Palette::Label{"Calendar label", "#000003"}));
}

TEST(CalendarColors, PaletteFileIsStrict)
{
    const auto p = CalendarColors::decodePalette(
        R"({"defaultBackground":"#111111","eventColors":{"1":"#222222"},"labels":{"x":{"name":"X","background":"#333333","extra":1}},"more":true})");
    EXPECT_EQ(p, (Palette{"#111111", {{"1", "#222222"}}, {{"x", {"X", "#333333"}}}}));
    EXPECT_EQ(CalendarColors::decodePalette(CalendarColors::encodePalette(p)), p);
    for (const char* bad : {
             R"({"defaultBackground":"#111111","eventColors":{}})",
             R"({"defaultBackground":"#111111","eventColors":{},"labels":null})",
             R"({"defaultBackground":"#111111","eventColors":{"1":5},"labels":{}})",
             R"({"defaultBackground":"#111111","eventColors":{},"labels":{"x":{"name":"X"}}})",
             R"({"defaultBackground":7,"eventColors":{},"labels":{}})",
         })
        EXPECT_THROW(CalendarColors::decodePalette(bad), Json::DecodingError) << bad;
}

TEST(CalendarColors, ResourcePaletteIsSafeToAskFromManyThreads)
{
    std::vector<std::thread> threads;
    std::vector<std::string> results(8);
    for (std::size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&results, i] { results[i] = CalendarColors::background(std::nullopt, Opt("9")); });
    for (auto& t : threads)
        t.join();
    for (const auto& r : results)
        EXPECT_EQ(r, "#3F51B5");
}

} // namespace
