#include <gtest/gtest.h>

#include "CalendarWidgetContent.h"

namespace {

using S = AgendaStyle;

TEST(CalendarWidgetContent, CompactBelow210By200)
{
    struct Case {
        double width, height;
        bool compact;
    } cases[] = {
        {164, 164, true}, {344, 164, true}, {209.5, 400, true}, {210, 199.5, true},
        {210, 200, false}, {344, 344, false}, {704, 344, false}, {344, 704, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalendarWidgetContent::isCompact(c.width, c.height), c.compact) << c.width << "x" << c.height;
}

TEST(CalendarWidgetContent, LayoutChosenByTheOfferedSize)
{
    struct Case {
        S style;
        S narrow;     // width below 210
        S short_;     // width 210 or more, height below 200
        S roomy;      // neither
    } cases[] = {
        {S::upNext, S::upNext, S::upNext, S::upNext},
        {S::dayList, S::upNext, S::dayList, S::dayList},
        {S::dayTimeline, S::upNext, S::dayList, S::dayTimeline},
        {S::weekTimeline, S::weekOverview, S::weekOverview, S::weekTimeline},
        {S::weekAgenda, S::weekOverview, S::weekOverview, S::weekAgenda},
        {S::weekOverview, S::weekOverview, S::weekOverview, S::weekOverview},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalendarWidgetContent::layout(c.style, 164, 164), c.narrow) << caseName(c.style);
        EXPECT_EQ(CalendarWidgetContent::layout(c.style, 344, 164), c.short_) << caseName(c.style);
        EXPECT_EQ(CalendarWidgetContent::layout(c.style, 209.5, 400), c.narrow) << caseName(c.style);
        EXPECT_EQ(CalendarWidgetContent::layout(c.style, 210, 199.5), c.short_) << caseName(c.style);
        for (auto [w, h] : {std::pair{210.0, 200.0}, {344.0, 344.0}, {704.0, 344.0}, {344.0, 704.0}})
            EXPECT_EQ(CalendarWidgetContent::layout(c.style, w, h), c.roomy) << caseName(c.style) << " " << w << "x" << h;
    }
    // The week rule comes before the width rule.
    EXPECT_EQ(CalendarWidgetContent::layout(S::weekAgenda, 200, 500), S::weekOverview);
}

} // namespace
