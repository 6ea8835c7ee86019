#include <gtest/gtest.h>

#include "AgendaDateBadge.h"
#include "CalendarHexColor.h"
#include "WeekOverviewWidgetView.h"
#include "WeekProbe.h"

using namespace week_probe;
using chrome_probe::ScopedDefaultLocale;
using chrome_probe::texts;

namespace {

constexpr Size wide{312, 312};
constexpr Size narrow{132, 132};

Scene overview(const AgendaSnapshot& snapshot, Size size, const WidgetOptions& options = {},
               const Environment& environment = {}, Moment date = at(4, 10, 30))
{
    return drawWith(WeekOverviewWidgetView{snapshot, date, false}, size, options, environment);
}

std::vector<std::string> dayURLs(const AgendaSnapshot& snapshot, int first, int last)
{
    std::vector<std::string> urls;
    for (int day = first; day <= last; ++day)
        urls.push_back(snapshot.calendarURL(at(day)));
    return urls;
}

std::vector<std::string> urlsOf(const std::vector<LinkRegion>& links)
{
    std::vector<std::string> urls;
    for (const auto& link : links)
        urls.push_back(link.url);
    return urls;
}

} // namespace

TEST(WeekOverviewMetrics, FollowTheWidthAndTheSpacing)
{
    struct Case {
        double width;
        AgendaSpacing spacing;
        bool narrow;
        double outer, columns, stack, text, badgeFont, badgeWidth, badgeHeight;
    };
    const Case cases[] = {
        {209.9, AgendaSpacing::compact, true, 4, 2, 3, 8, 12, 18, 20},
        {209.9, AgendaSpacing::comfortable, true, 8, 4, 3, 8, 12, 18, 20},
        {132, AgendaSpacing::spacious, true, 8, 6, 3, 8, 12, 18, 20},
        {210, AgendaSpacing::compact, false, 4, 4, 6, 10, 19, 29, 29},
        {312, AgendaSpacing::comfortable, false, 8, 8, 6, 10, 19, 29, 29},
        {672, AgendaSpacing::spacious, false, 12, 12, 6, 10, 19, 29, 29},
    };
    for (const Case& c : cases) {
        const auto m = WeekOverviewWidgetView::metrics(c.width, gap(c.spacing));
        SCOPED_TRACE(testing::Message() << c.width << " " << caseName(c.spacing));
        EXPECT_EQ(m.narrow, c.narrow);
        EXPECT_EQ(m.outerSpacing, c.outer);
        EXPECT_EQ(m.columnSpacing, c.columns);
        EXPECT_EQ(m.columnStackSpacing, c.stack);
        EXPECT_EQ(m.textSize, c.text);
        EXPECT_EQ(m.badgeFontSize, c.badgeFont);
        EXPECT_EQ(m.badgeWidth, c.badgeWidth);
        EXPECT_EQ(m.badgeHeight, c.badgeHeight);
    }
}

TEST(WeekOverview, ShowsTheWeekAsSevenColumnsLinkedToTheirDays)
{
    ScopedDefaultLocale english("en_US");
    AgendaSnapshot s = connected();
    s.events = {timed("a", at(2, 9), at(2, 10)), timed("b", at(4, 9), at(4, 10)), allDay("c", at(4)),
                timed("d", at(8, 20), at(8, 21))};
    const Scene scene = overview(s, wide);
    EXPECT_EQ(texts(scene), (std::vector<std::string>{"THIS WEEK", "Mar 2 \u2013 8",                  //
                                                      "Mon", "2", "1", "Tue", "3", "0", "Wed", "4", "2", //
                                                      "Thu", "5", "0", "Fri", "6", "0", "Sat", "7", "0", //
                                                      "Sun", "8", "1", "Updated Mar 4 09:00"}));
    EXPECT_EQ(urlsOf(contentLinks(scene)), dayURLs(s, 2, 8));
    EXPECT_TRUE(scene.privacySensitive());
    // Timed events only: three bars.
    EXPECT_EQ(shapesFilled(scene, calendarHexColor("#039BE5")).size(), 3u);
}

TEST(WeekOverview, ColumnsShareTheWidthColumnSpacingApart)
{
    ScopedDefaultLocale english("en_US");
    for (const AgendaSpacing spacing : allCases<AgendaSpacing>()) {
        WidgetOptions options;
        options.spacing = spacing;
        for (const Size size : {wide, narrow}) {
            const auto m = WeekOverviewWidgetView::metrics(size.width, gap(spacing));
            const auto links = contentLinks(overview(connected(), size, options));
            ASSERT_EQ(links.size(), 7u);
            const double width = (size.width - 6 * m.columnSpacing) / 7;
            for (std::size_t i = 0; i < links.size(); ++i) {
                EXPECT_NEAR(links[i].frame.x, i * (width + m.columnSpacing), 1e-9);
                EXPECT_NEAR(links[i].frame.width, width, 1e-9);
            }
        }
    }
}

TEST(WeekOverview, NarrowColumnsUseOneLetterWeekdaysAndSmallBadges)
{
    ScopedDefaultLocale english("en_US");
    const Scene scene = overview(connected(), narrow);
    const auto weekday = runsOf(scene, "M");
    ASSERT_EQ(weekday.size(), 1u);
    EXPECT_EQ(weekday[0].font, Font::system(8, Font::Weight::medium));
    EXPECT_EQ(runsOf(scene, "T").size(), 2u);
    EXPECT_EQ(runsOf(scene, "S").size(), 2u);
    const auto badge = runsOf(scene, "4");
    ASSERT_EQ(badge.size(), 1u);
    EXPECT_EQ(badge[0].font, Font::system(12, Font::Weight::semibold, Font::Design::rounded));
    // Today's circle is inscribed in the 18 × 20 badge frame, 3 below the weekday.
    const auto circles = shapesFilled(scene, Color::systemBlue());
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_DOUBLE_EQ(circles[0].outline.frame.y - (weekday[0].frame.y + weekday[0].frame.height), 3 + 1);
    EXPECT_DOUBLE_EQ(circles[0].outline.frame.width, 18);
    const auto count = runsOf(scene, "0");
    ASSERT_EQ(count.size(), 7u);
    EXPECT_EQ(count[0].font, Font::system(8, Font::Weight::semibold, Font::Design::rounded));
}

TEST(WeekOverview, WideColumnsUseShortWeekdaysAndLargeBadges)
{
    ScopedDefaultLocale english("en_US");
    const Scene scene = overview(connected(), wide);
    const auto weekday = runsOf(scene, "Wed");
    ASSERT_EQ(weekday.size(), 1u);
    EXPECT_EQ(weekday[0].font, Font::system(10, Font::Weight::medium));
    EXPECT_EQ(weekday[0].color, Style::secondary().resolve(Environment{}));
    const auto circles = shapesFilled(scene, Color::systemBlue());
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].outline.frame.width, 29);
    EXPECT_DOUBLE_EQ(circles[0].outline.frame.y - (weekday[0].frame.y + weekday[0].frame.height), 6);
    const auto badge = runsOf(scene, "4");
    ASSERT_EQ(badge.size(), 1u);
    EXPECT_EQ(badge[0].font, Font::system(19, Font::Weight::semibold, Font::Design::rounded));
    EXPECT_EQ(badge[0].color, Color::white());
    // The other days' numbers are plain.
    EXPECT_EQ(runsOf(scene, "5")[0].color, Color::black());
}

TEST(WeekOverview, TodaysBadgeFollowsTheRenderingMode)
{
    Environment vibrant;
    vibrant.widgetRenderingMode = WidgetRenderingMode::vibrant;
    const Scene scene = overview(connected(), wide, {}, vibrant);
    EXPECT_EQ(shapesFilled(scene, Color::gray(0.24)).size(), 1u);
    EXPECT_TRUE(shapesFilled(scene, Color::systemBlue()).empty());
}

TEST(WeekOverview, WithoutWeekendsShowsMondayToFriday)
{
    ScopedDefaultLocale english("en_US");
    WidgetOptions options;
    options.showWeekends = false;
    const AgendaSnapshot s = connected();
    const Scene scene = overview(s, wide, options);
    EXPECT_EQ(urlsOf(contentLinks(scene)), dayURLs(s, 2, 6));
    EXPECT_EQ(runsOf(scene, "Mar 2 \u2013 6").size(), 1u);
    EXPECT_TRUE(runsOf(scene, "Sat").empty());
}

TEST(WeekOverview, TheRangeCrossesIntoTheNextMonthWithTheDayAlone)
{
    ScopedDefaultLocale english("en_US");
    const Scene scene = overview(connected(), wide, {}, {}, atMonth(4, 1, 12));
    EXPECT_EQ(runsOf(scene, "Mar 30 \u2013 5").size(), 1u);
}

TEST(WeekOverview, DaysOutsideTheSavedWindowCountAsUnknownButKeepTheirBars)
{
    AgendaSnapshot s = connected();
    s.coverageStart = at(3);
    s.coverageEnd = at(7);
    s.events = {timed("early", at(2, 9), at(2, 10)), timed("late", at(8, 9), at(8, 10))};
    const Scene scene = overview(s, wide);
    EXPECT_EQ(runsOf(scene, "?").size(), 3u); // Monday, Saturday, Sunday
    EXPECT_EQ(runsOf(scene, "0").size(), 4u);
    EXPECT_EQ(shapesFilled(scene, calendarHexColor("#039BE5")).size(), 2u);
}

TEST(WeekOverview, AConnectedEmptyWeekShowsEveryColumnWithZero)
{
    const Scene scene = overview(connected(), wide);
    EXPECT_EQ(runsOf(scene, "0").size(), 7u);
    EXPECT_EQ(contentLinks(scene).size(), 7u);
    EXPECT_TRUE(runsOf(scene, "All clear").empty());
}

TEST(WeekOverview, NotConnectedShowsTheEmptyViewBetweenHeaderAndFooter)
{
    ScopedDefaultLocale english("en_US");
    AgendaSnapshot s = AgendaSnapshot::disconnected();
    s.timeZoneID = zone;
    const Scene scene = overview(s, wide);
    EXPECT_EQ(texts(scene), (std::vector<std::string>{"THIS WEEK", "Mar 2 \u2013 8", "Connect your calendar",
                                                      "Open Velotide to load your Google Calendar.",
                                                      "Google Calendar"}));
    EXPECT_TRUE(contentLinks(scene).empty());
}

TEST(WeekOverview, TheFooterSaysSampleWhenTheSnapshotIsTheSampleWeek)
{
    const Scene scene = drawWith(WeekOverviewWidgetView{connected(), at(4, 10, 30), true}, wide);
    EXPECT_EQ(runsOf(scene, "Sample events").size(), 1u);
}
