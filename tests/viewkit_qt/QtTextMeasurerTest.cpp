// A measurer that keeps the lines it has set answers every setting of a text as a measurer
// seeing that setting for the first time does.
#include "GuiTest.h"
#include "QtTextMeasurer.h"
#include "TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

using namespace viewkit;

namespace {

struct SettingCase {
    const char* name;
    std::string text;
    TextSetting setting;
};

// A timed title on two lines of a narrow column; each case changes one thing the lines
// depend on.
const std::string title = "10:31 Quarterly planning review";
const TextSetting column{Font::system(13), 0, 90.0, 2};

TextSetting with(void (*change)(TextSetting&))
{
    TextSetting setting = column;
    change(setting);
    return setting;
}

class QtTextMeasurerLines : public GuiTest, public testing::WithParamInterface<SettingCase> {};

TEST_P(QtTextMeasurerLines, areThoseOfTheirOwnSettingAfterAnotherSettingOfTheText)
{
    const SettingCase& tried = GetParam();
    const QtTextMeasurer measurer;
    const TextLines before = *measurer.lines(title, column);
    const TextLines fresh = layoutText(tried.text, tried.setting, QtTextMeasurer());
    // The case changes what is set: an answer kept for the column would be wrong.
    ASSERT_TRUE(fresh.lines != before.lines || fresh.widths != before.widths) << tried.name;

    const auto kept = measurer.lines(tried.text, tried.setting);
    EXPECT_EQ(kept->lines, fresh.lines) << tried.name;
    EXPECT_EQ(kept->widths, fresh.widths) << tried.name;
    EXPECT_EQ(kept->width, fresh.width) << tried.name;
    // Asked again, the measurer answers what it kept, and the first setting is still its own.
    EXPECT_EQ(measurer.lines(tried.text, tried.setting), kept) << tried.name;
    EXPECT_EQ(measurer.lines(title, column)->lines, before.lines) << tried.name;
}

INSTANTIATE_TEST_SUITE_P(
    OneChange, QtTextMeasurerLines,
    testing::Values(SettingCase{"text", "10:31 Yearly planning review", column},
                    SettingCase{"size", title, with([](TextSetting& s) { s.font.size = 15; })},
                    SettingCase{"weight", title, with([](TextSetting& s) { s.font.weight = Font::Weight::bold; })},
                    SettingCase{"design", title, with([](TextSetting& s) { s.font.design = Font::Design::monospaced; })},
                    SettingCase{"digits", title, with([](TextSetting& s) { s.font.monospacedDigits = true; })},
                    SettingCase{"tracking", title, with([](TextSetting& s) { s.tracking = 1; })},
                    SettingCase{"width", title, with([](TextSetting& s) { s.maxWidth = 60.0; })},
                    SettingCase{"no width", title, with([](TextSetting& s) { s.maxWidth = std::nullopt; })},
                    SettingCase{"one line", title, with([](TextSetting& s) { s.maxLines = 1; })},
                    SettingCase{"no line limit", title, with([](TextSetting& s) { s.maxLines = std::nullopt; })}),
    [](const testing::TestParamInfo<SettingCase>& param) {
        std::string name = param.param.name;
        for (char& c : name) {
            c = c == ' ' ? '_' : c;
        }
        return name;
    });

// A measurer kept for long (the widget host's, the screens') sees ever new texts, the
// titles of each day's events, in the fonts of many layouts. What it keeps stays within
// its budget in bytes, whatever the texts and fonts, and it answers as a measurer that has
// kept nothing.
class QtTextMeasurerBudget : public GuiTest {};

TEST_F(QtTextMeasurerBudget, keptTextsStayWithinTheBudgetAndAnswerAsAFreshMeasurer)
{
    constexpr std::size_t budget = 16 * 1024;
    const QtTextMeasurer measurer(budget);
    const Font fonts[] = {Font::system(10), Font::system(13, Font::Weight::semibold), Font::system(15).monospacedDigit(),
                          Font::system(22, Font::Weight::bold, Font::Design::monospaced)};
    // Many short titles, and now and then one too long to keep within the budget at all.
    const auto textNumbered = [](int n) {
        return n % 50 == 49 ? std::string(20000, 'w') + std::to_string(n)
                            : std::to_string(n) + " Quarterly planning review with the whole team";
    };
    std::size_t most = 0;
    for (int n = 0; n < 300; ++n) {
        const std::string text = textNumbered(n);
        for (const Font& font : fonts) {
            const TextSetting setting{font, n % 3 * 0.5, text.size() > budget ? std::nullopt : std::optional(120.0), 2};
            const auto kept = measurer.lines(text, setting);
            most = std::max(most, measurer.keptBytes());
            ASSERT_LE(measurer.keptBytes(), budget) << n;
            const QtTextMeasurer fresh;
            const TextLines expected = layoutText(text, setting, fresh);
            ASSERT_EQ(kept->lines, expected.lines) << n;
            ASSERT_EQ(kept->widths, expected.widths) << n;
            ASSERT_EQ(measurer.width(text, font, 1), fresh.width(text, font, 1)) << n;
            ASSERT_LE(measurer.keptBytes(), budget) << n;
        }
    }
    // It keeps what fits: the budget filled before it forgot.
    EXPECT_GT(most, budget * 3 / 4);
}

// What a text costs is counted: a long title set on one line is kept as the key it is
// asked by, as its one line and as the key of its width, each with all its characters.
TEST_F(QtTextMeasurerBudget, aKeptTextCountsItsCharacters)
{
    const QtTextMeasurer measurer;
    const std::string text(3000, 'm');
    const auto kept = measurer.lines(text, TextSetting{Font::body()});
    ASSERT_EQ(kept->lines.size(), 1U);
    EXPECT_GE(measurer.keptBytes(), 3 * text.size());
    EXPECT_EQ(measurer.lines(text, TextSetting{Font::body()}), kept); // and kept
}

} // namespace
