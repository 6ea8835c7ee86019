// A measurer that keeps the lines it has set answers every setting of a text as a measurer
// seeing that setting for the first time does.
#include "GuiTest.h"
#include "QtTextMeasurer.h"
#include "TextLayout.h"

#include <gtest/gtest.h>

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

} // namespace
