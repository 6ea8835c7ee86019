/*
 * Tests the records decoded from Google's answers. decodeCalendarMetadata's palette takes its
 * default background from the argument, keys labels by id and always carries the standard event
 * colours. GoogleCalendarChoice equality compares every field, and its sort puts the primary
 * calendar first, then orders titles without regard to case. Each table case carries its reason,
 * which is printed when an expectation fails.
 */
#include <gtest/gtest.h>

#include "GoogleCalendarChoice.h"
#include "GoogleCalendarMetadata.h"
#include "GoogleCodec.h"

namespace {

using Label = CalendarColors::Palette::Label;

TEST(GoogleCalendarMetadata, PaletteFromLabels)
{
    struct Case {
        const char* why;
        const char* json;
        std::optional<std::string> background;
        std::string expectedDefault;
        std::map<std::string, Label> expectedLabels;
    } cases[] = {
        {"no label properties", R"({"id": "c"})", "#0B8043", "#0B8043", {}},
        {"label properties without labels", R"({"id": "c", "labelProperties": {}})", std::nullopt, "#039BE5", {}},
        {"an empty background stays empty", R"({"id": "c", "labelProperties": {"eventLabels": []}})", "", "", {}},
        {"labels by id; a later one wins; a nameless one is named for it",
         R"({"id": "c", "labelProperties": {"eventLabels": [
            {"id": "a", "name": "First", "backgroundColor": "#111111"},
            {"id": "b", "backgroundColor": "#222222"},
            {"id": "a", "name": "Second", "backgroundColor": "#333333"}]}})",
         "not a colour", "not a colour",
         {{"a", {"Second", "#333333"}}, {"b", {"Calendar label", "#222222"}}}},
    };
    for (const auto& c : cases) {
        // The background passed to palette() sets the default, whatever the metadata holds.
        const auto palette = GoogleCodec::decodeCalendarMetadata(c.json).palette(c.background);
        EXPECT_EQ(palette.defaultBackground, c.expectedDefault) << c.why;
        EXPECT_EQ(palette.labels, c.expectedLabels) << c.why;
        // The event colours are the standard set in every case, labels or not.
        EXPECT_EQ(palette.eventColors, CalendarColors::standardColors()) << c.why;
    }
}

TEST(GoogleCalendarChoice, EqualityComparesAllFourFields)
{
    const GoogleCalendarChoice a{"id", "Work", "#111111", std::nullopt};
    EXPECT_EQ(a, a);
    // An optional primary that is absent differs from one that is false.
    EXPECT_NE(a, (GoogleCalendarChoice{"id", "Work", "#111111", false})) << "absent is not false";
    EXPECT_NE(a, (GoogleCalendarChoice{"id", "Work", std::nullopt, std::nullopt}));
    EXPECT_NE(a, (GoogleCalendarChoice{"id", "Home", "#111111", std::nullopt}));
}

std::vector<std::string> sortedIDs(std::vector<GoogleCalendarChoice> choices)
{
    GoogleCalendarChoice::sort(choices);
    std::vector<std::string> ids;
    for (const auto& c : choices)
        ids.push_back(c.id);
    return ids;
}

TEST(GoogleCalendarChoice, PrimaryFirstThenTitlesWithoutRegardToCase)
{
    // Only true counts as primary. False and absent are both ordered by title.
    EXPECT_EQ(sortedIDs({{"b", "beta", std::nullopt, false},
                         {"a", "Alpha", std::nullopt, std::nullopt},
                         {"w", "Work", std::nullopt, true}}),
              (std::vector<std::string>{"w", "a", "b"}));
    // "team", "Team" and "TEAM" compare equal, so they keep their input order, while "Ärzte" sorts
    // before them.
    EXPECT_EQ(sortedIDs({{"1", "team", std::nullopt, std::nullopt},
                         {"2", "Team", std::nullopt, std::nullopt},
                         {"3", "TEAM", std::nullopt, std::nullopt},
                         {"4", "Ärzte", std::nullopt, std::nullopt},
                         {"5", "zoo", std::nullopt, std::nullopt}}),
              (std::vector<std::string>{"4", "1", "2", "3", "5"}))
        << "titles equal but for case keep their order";
}

} // namespace
