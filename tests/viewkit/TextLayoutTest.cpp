#include "LayoutProbe.h"

#include "Text.h"
#include "TextLayout.h"

#include <gtest/gtest.h>

using namespace probe;

namespace {

struct WrapCase {
    const char* text;
    std::optional<double> maxWidth;
    std::optional<int> maxLines;
    std::vector<std::string> lines;
};

class TextWrapping : public testing::TestWithParam<WrapCase> {};

// Font size 10: each character is 6 points wide.
TEST_P(TextWrapping, breaksAtSpacesAndTruncatesTheLastAllowedLine)
{
    const WrapCase& c = GetParam();
    const TextLines set = layoutText(c.text, {Font::system(10), 0, c.maxWidth, c.maxLines}, metrics());
    EXPECT_EQ(set.lines, c.lines);
    for (const double width : set.widths) {
        EXPECT_LE(width, c.maxWidth.value_or(infinity));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapping,
    testing::Values(WrapCase{"one two three", std::nullopt, std::nullopt, {"one two three"}},
                    WrapCase{"one two three", 50.0, std::nullopt, {"one two", "three"}},
                    WrapCase{"one two three", 42.0, std::nullopt, {"one two", "three"}},
                    WrapCase{"one two three", 41.9, std::nullopt, {"one", "two", "three"}},
                    WrapCase{"one two three", 50.0, 1, {"one two…"}},
                    WrapCase{"one two three", 30.0, 2, {"one", "two…"}},
                    WrapCase{"one two three four", 54.0, 2, {"one two", "three fo…"}},
                    WrapCase{"abcdefghij", 30.0, std::nullopt, {"abcde", "fghij"}},
                    WrapCase{"abcdefghij", 30.0, 1, {"abcd…"}},
                    WrapCase{"abcdefghij", 36.0, std::nullopt, {"abcdef", "ghij"}},
                    WrapCase{"abcdefghij", 12.0, std::nullopt, {"ab", "cd", "ef", "gh", "ij"}},
                    WrapCase{"abcdefghij", 18.0, std::nullopt, {"abc", "def", "ghi", "j"}},
                    WrapCase{"abcdefghij", 54.0, std::nullopt, {"abcdefghi", "j"}},
                    WrapCase{"abcdefghijklmnopq", 48.0, std::nullopt, {"abcdefgh", "ijklmnop", "q"}},
                    WrapCase{"first\nsecond", std::nullopt, std::nullopt, {"first", "second"}},
                    WrapCase{"first\nsecond", std::nullopt, 1, {"first…"}},
                    WrapCase{"héllo wörld", 40.0, std::nullopt, {"héllo", "wörld"}},
                    WrapCase{"", 40.0, std::nullopt, {""}}));

TEST(TextView, reportsItsIdealSizeWhenOfferedNothing)
{
    EXPECT_EQ(sizeOf(Text("one two three").font(Font::system(10)), {}), (Size{78, 12}));
    EXPECT_EQ(sizeOf(Text("one two three").font(Font::system(10)), {infinity, infinity}), (Size{78, 12}));
}

TEST(TextView, wrapsWithinTheOfferAndHonoursTheLineLimitAndTheOfferedHeight)
{
    const View text = Text("one two three").font(Font::system(10));
    EXPECT_EQ(sizeOf(text, {50.0, std::nullopt}), (Size{42, 24}));
    EXPECT_EQ(sizeOf(text.lineLimit(1), {50.0, std::nullopt}), (Size{48, 12}));
    // Two lines do not fit 20 points of height: one line, truncated.
    const Scene scene = draw(text, {50, 20});
    EXPECT_EQ(texts(scene), std::vector<std::string>{"one two…"});
}

TEST(TextView, drawsEachLineWithItsFontColourAndFrame)
{
    const Font font = Font::system(10, Font::Weight::semibold, Font::Design::rounded).monospacedDigit();
    const View text = Text("one two three").font(font).foregroundStyle(Color::systemRed()).frame(50, 24, Alignment::topLeading());
    const std::vector<TextRun> runs = textRuns(draw(text, {50, 24}));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "three");
    EXPECT_EQ(runs[1].font, font);
    EXPECT_EQ(runs[1].color, Color::systemRed());
    EXPECT_EQ(runs[0].frame, (Rect{0, 0, 42, 12}));
    EXPECT_EQ(runs[1].frame, (Rect{0, 12, 30, 12}));
}

TEST(TextView, upperCasesAndTracksBeforeMeasuring)
{
    const View title = Text("Up Next").font(Font::system(10)).textCase(TextCase::uppercase).tracking(1.5);
    EXPECT_EQ(sizeOf(title, {}), (Size{7 * 7.5, 12}));
    const std::vector<TextRun> runs = textRuns(draw(title, {100, 20}));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "UP NEXT");
    EXPECT_DOUBLE_EQ(runs[0].tracking, 1.5);
}

TEST(TextCasing, upperCasesBeyondAsciiWithoutALocale)
{
    EXPECT_EQ(uppercased("straße · été · ÿ · ąę · σς · привет · 12:30"), "STRASSE · ÉTÉ · Ÿ · ĄĘ · ΣΣ · ПРИВЕТ · 12:30");
}

} // namespace
