#include <gtest/gtest.h>

#include "Json.h"
#include "WidgetDesignCodec.h"

namespace {

const char* validDesign = R"({"id":"d","name":"D","style":"weekAgenda","options":{"appearance":"dark",
    "showWeekends":false,"showCompleted":true,"showAllDay":false,"showTimes":true,"spacing":"spacious",
    "titleLines":3,"overlap":"grouped","hours":"custom","firstHour":6,"lastHour":22,"collapseFreeTime":true}})";

TEST(WidgetDesignCodec, WritesEveryOptionIncludingFalseFlags)
{
    const auto json = Json::Value::parse(WidgetDesignCodec::encode(WidgetPreferences::defaults()));
    ASSERT_EQ(json.at("designs").size(), 3u);
    EXPECT_EQ(json.at("defaultDesignID"), "up-next");
    const auto& week = json.at("designs").at(2);
    EXPECT_EQ(week.at("style"), "weekTimeline");
    EXPECT_EQ(week.at("options").size(), 12u);
    EXPECT_EQ(week.at("options").at("showWeekends"), false);
    EXPECT_EQ(week.at("options").at("collapseFreeTime"), true);
    EXPECT_EQ(json.at("designs").at(0).at("options").at("titleLines"), 2);
    EXPECT_EQ(WidgetDesignCodec::decode(WidgetDesignCodec::encode(WidgetPreferences::defaults())),
              WidgetPreferences::defaults());
}

TEST(WidgetDesignCodec, ReadsEveryFieldInAnyOrderIgnoringUnknownKeys)
{
    auto text = std::string(validDesign);
    text.insert(1, R"("later":{"x":[1]},)");
    const auto d = WidgetDesignCodec::decodeDesign(text);
    EXPECT_EQ(d.style, AgendaStyle::weekAgenda);
    EXPECT_EQ(d.options.appearance, AgendaAppearance::dark);
    EXPECT_FALSE(d.options.showWeekends);
    EXPECT_EQ(d.options.spacing, AgendaSpacing::spacious);
    EXPECT_EQ(d.options.titleLines, 3);
    EXPECT_EQ(d.options.overlap, AgendaOverlap::grouped);
    EXPECT_EQ(d.options.hours, AgendaHours::custom);
    EXPECT_EQ(d.options.firstHour, 6);
    EXPECT_EQ(d.options.lastHour, 22);
    EXPECT_TRUE(d.options.collapseFreeTime);
    EXPECT_EQ(WidgetDesignCodec::decodeDesign(WidgetDesignCodec::encodeDesign(d)), d);
}

TEST(WidgetDesignCodec, EveryKeyIsRequiredAndStrict)
{
    const auto replaced = [](const std::string& from, const std::string& to) {
        std::string text = validDesign;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"missing collapseFreeTime", replaced(R"(,"collapseFreeTime":true)", "")},
        {"style in another letter case", replaced(R"("weekAgenda")", R"("WeekAgenda")")},
        {"unknown appearance", replaced(R"("dark")", R"("Dark")")},
        {"integer as text", replaced(R"("titleLines":3)", R"("titleLines":"3")")},
        {"integer with a fraction", replaced(R"("titleLines":3)", R"("titleLines":2.5)")},
        {"flag as number", replaced(R"("showTimes":true)", R"("showTimes":1)")},
        {"null name", replaced(R"("name":"D")", R"("name":null)")},
        {"options missing", R"({"id":"d","name":"D","style":"upNext"})"},
    };
    for (const auto& c : cases)
        EXPECT_THROW(WidgetDesignCodec::decodeDesign(c.text), Json::DecodingError) << c.why;
    // A whole number written with a fraction is that number.
    EXPECT_EQ(WidgetDesignCodec::decodeDesign(replaced(R"("titleLines":3)", R"("titleLines":3.0)")).options.titleLines, 3);
}

} // namespace
