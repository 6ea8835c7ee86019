#include <gtest/gtest.h>

#include "ChromeProbe.h"
#include "Stack.h"
#include "Text.h"
#include "WidgetOptionsKey.h"

using namespace viewkit;

namespace {

// A view that shows the options it reads from the environment.
struct OptionsReader {
    View body(const Environment& environment) const
    {
        const WidgetOptions options = widgetOptions(environment);
        return Text("lines " + std::to_string(options.titleLines) + (options.showWeekends ? " weekends" : " weekdays"));
    }
};

TEST(WidgetOptionsKey, DefaultIsTheBuiltInDefaultOptions)
{
    const WidgetOptions& defaults = WidgetOptionsKey::defaultValue();
    EXPECT_EQ(defaults, WidgetOptions{});
    EXPECT_EQ(defaults.appearance, AgendaAppearance::system);
    EXPECT_TRUE(defaults.showWeekends);
    EXPECT_TRUE(defaults.showCompleted);
    EXPECT_TRUE(defaults.showAllDay);
    EXPECT_TRUE(defaults.showTimes);
    EXPECT_EQ(defaults.spacing, AgendaSpacing::comfortable);
    EXPECT_EQ(defaults.titleLines, 2);
    EXPECT_EQ(defaults.overlap, AgendaOverlap::columns);
    EXPECT_EQ(defaults.hours, AgendaHours::automatic);
    EXPECT_EQ(defaults.firstHour, 8);
    EXPECT_EQ(defaults.lastHour, 20);
    EXPECT_FALSE(defaults.collapseFreeTime);
    EXPECT_EQ(&WidgetOptionsKey::defaultValue(), &defaults);
}

TEST(WidgetOptionsKey, ViewsReadTheDefaultUntilAnAncestorWritesTheOptions)
{
    WidgetOptions design;
    design.titleLines = 3;
    design.showWeekends = false;
    const View column = VStack({View(OptionsReader{}), View(OptionsReader{}).environment<WidgetOptionsKey>(design)});
    EXPECT_EQ(chrome_probe::texts(chrome_probe::draw(column, {300, 100})),
              (std::vector<std::string>{"lines 2 weekends", "lines 3 weekdays"}));
    EXPECT_EQ(widgetOptions(Environment{}), WidgetOptions{});
}

TEST(BoundedTitleLines, KeepsTheEditorsRange)
{
    WidgetOptions options;
    for (std::int64_t lines : {1, 2, 3}) {
        options.titleLines = lines;
        EXPECT_EQ(boundedTitleLines(options), lines);
    }
    for (std::int64_t low : {std::int64_t{0}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min()}) {
        options.titleLines = low;
        EXPECT_EQ(boundedTitleLines(options), 1) << low;
    }
    for (std::int64_t high : {std::int64_t{4}, std::int64_t{1000}, std::numeric_limits<std::int64_t>::max()}) {
        options.titleLines = high;
        EXPECT_EQ(boundedTitleLines(options), 3) << high;
    }
}

} // namespace
