#include <gtest/gtest.h>

#include <algorithm>

#include "CalendarHexColor.h"
#include "CalendarTimelineWidgetView.h"
#include "CalendarWidgetContent.h"
#include "ChromeProbe.h"
#include "TimelineAllDayRow.h"
#include "TimelineDayHeadings.h"
#include "TimelineFixture.h"
#include "TimelineLayout.h"
#include "WidgetOptionsKey.h"

using namespace chrome_probe;

namespace {

const TimelineFixture fx = TimelineFixture::berlin(); // Thursday 5 March 2026

CalendarTimelineWidgetView timeline(std::vector<AgendaEvent> events, bool week, Moment date = fx.at(10))
{
    return CalendarTimelineWidgetView{snapshotOf(fx, std::move(events)), date, week, false};
}

Scene drawTimeline(const CalendarTimelineWidgetView& view, Size size = {344, 344}, const WidgetOptions& options = {})
{
    return draw(View(view).environment<WidgetOptionsKey>(options), size);
}

bool contains(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// The first run of `text`, or an empty run when none is drawn.
TextRun run(const Scene& scene, const std::string& text)
{
    const auto runs = textRuns(scene);
    const auto found = std::find_if(runs.begin(), runs.end(), [&](const TextRun& r) { return r.text == text; });
    return found == runs.end() ? TextRun{} : *found;
}

struct HoursCase {
    AgendaHours hours;
    std::int64_t first, last;
    HourRange expected;
};

TEST(CalendarTimelineWidgetView, VisibleHoursFollowTheDesignClampedToTheDay)
{
    const AgendaSnapshot snapshot = snapshotOf(fx, {timedEvent("e", fx.at(6, 30), fx.at(7, 15))});
    const std::vector<HoursCase> cases{
        {AgendaHours::custom, 8, 20, {8, 20}},   {AgendaHours::custom, 22, 5, {22, 23}},
        {AgendaHours::custom, -3, 0, {0, 1}},    {AgendaHours::custom, 30, 40, {23, 24}},
        {AgendaHours::fullDay, 9, 17, {0, 24}},  {AgendaHours::automatic, 9, 17, {6, 21}},
    };
    for (const HoursCase& c : cases) {
        SCOPED_TRACE(testing::Message() << caseName(c.hours) << " " << c.first << "-" << c.last);
        WidgetOptions options;
        options.hours = c.hours;
        options.firstHour = c.first;
        options.lastHour = c.last;
        EXPECT_EQ(CalendarTimelineWidgetView::visibleHours(options, snapshot, {fx.day}), c.expected);
    }
}

TEST(CalendarTimelineWidgetView, HeaderNamesTheTimelineAndItsDays)
{
    ScopedDefaultLocale english("en_US");
    const auto week = timeline({}, true);
    WidgetOptions weekdays;
    weekdays.showWeekends = false;
    EXPECT_EQ(week.subtitle(week.days(WidgetOptions{})), "Mar 2 \u2013 Mar 8");
    EXPECT_EQ(week.subtitle(week.days(weekdays)), "Mar 2 \u2013 Mar 6");
    EXPECT_EQ(week.days(weekdays).size(), 5u);

    const auto day = timeline({}, false);
    EXPECT_EQ(day.days(WidgetOptions{}), (std::vector<Moment>{fx.day}));
    EXPECT_EQ(day.subtitle(day.days(WidgetOptions{})), "Thursday, March 5");

    const auto dayTexts = texts(drawTimeline(day));
    EXPECT_TRUE(contains(dayTexts, "DAY TIMELINE"));
    EXPECT_TRUE(contains(dayTexts, "Thursday, March 5"));
    EXPECT_TRUE(contains(texts(drawTimeline(week)), "WEEK TIMELINE"));
}

TEST(CalendarTimelineWidgetView, ADisconnectedSnapshotShowsOnlyHeaderEmptyViewAndFooter)
{
    for (const bool week : {false, true}) {
        SCOPED_TRACE(week);
        auto view = timeline({allDayEvent("a", fx.day, fx.dayAfter(1)), timedEvent("t", fx.at(9), fx.at(10))}, week);
        AgendaSnapshot disconnected = *view.snapshot;
        disconnected.connected = false;
        view.snapshot = std::move(disconnected);
        const Scene scene = drawTimeline(view);
        const auto shown = texts(scene);
        EXPECT_TRUE(contains(shown, "Connect your calendar"));
        EXPECT_FALSE(contains(shown, "All"));
        EXPECT_FALSE(contains(shown, "Event t"));
        EXPECT_FALSE(contains(shown, "T")); // no weekday letters
        EXPECT_TRUE(scene.links.size() == 1u); // the refresh control alone
        EXPECT_FALSE(contains(accessibilityLabels(scene), week ? "Full week calendar timeline" : "Full day calendar timeline"));
    }
}

TEST(CalendarTimelineWidgetView, StacksHeaderHeadingsAllDayRowGridAndFooter)
{
    ScopedDefaultLocale english("en_US");
    const auto view = timeline({allDayEvent("a", fx.day, fx.dayAfter(1)), timedEvent("t", fx.at(9), fx.at(10))}, true);
    const Scene scene = drawTimeline(view, {344, 344});
    // Weekday letters and day numbers of Monday 2 to Sunday 8 March.
    for (const char* text : {"M", "W", "F", "S", "2", "5", "8"})
        EXPECT_TRUE(contains(texts(scene), text)) << text;
    const TextRun header = run(scene, "WEEK TIMELINE");
    const TextRun letter = run(scene, "M");
    const TextRun all = run(scene, "All");
    const TextRun footer = run(scene, "Google Calendar");
    // Header (29), spacing 8, headings (33), spacing 8, all-day row, spacing 8, grid, spacing 8, footer.
    EXPECT_LT(header.frame.y, 29);
    EXPECT_GE(letter.frame.y, 37);
    EXPECT_LT(letter.frame.y + letter.frame.height, 29 + 8 + 33);
    EXPECT_GE(all.frame.y, 29 + 8 + 33 + 8);
    EXPECT_EQ(footer.frame.y + footer.frame.height, 344);
    EXPECT_TRUE(contains(accessibilityLabels(scene), "Full week calendar timeline"));
    EXPECT_EQ(scene.privacySensitiveRegions, (std::vector<Rect>{{0, 0, 344, 344}}));

    // The grid takes what is left: its plot ends 5 points above the footer's spacing.
    const auto grid = std::find_if(scene.accessibility.begin(), scene.accessibility.end(),
                                   [](const AccessibilityItem& item) { return item.kind == AccessibilityItem::Kind::container; });
    ASSERT_NE(grid, scene.accessibility.end());
    EXPECT_DOUBLE_EQ(grid->frame.y + grid->frame.height + 8, footer.frame.y);
    EXPECT_EQ(grid->frame.width, 344);
}

TEST(CalendarTimelineWidgetView, TheDayTimelineHasNoHeadingsAndAWeekWithoutAllDayEventsNoAllDayRow)
{
    const Scene day = drawTimeline(timeline({allDayEvent("a", fx.day, fx.dayAfter(1))}, false));
    EXPECT_TRUE(contains(texts(day), "All"));
    EXPECT_FALSE(contains(texts(day), "T"));
    EXPECT_FALSE(contains(texts(day), "5"));

    const Scene week = drawTimeline(timeline({timedEvent("t", fx.at(9), fx.at(10))}, true));
    EXPECT_FALSE(contains(texts(week), "All"));
    EXPECT_TRUE(contains(texts(week), "T"));

    // All-day events hidden by the design never reach the timeline.
    WidgetOptions noAllDay;
    noAllDay.showAllDay = false;
    const auto snapshot = snapshotOf(fx, {allDayEvent("a", fx.day, fx.dayAfter(1))});
    const Scene filtered = draw(CalendarWidgetContent{AgendaStyle::dayTimeline, snapshot, fx.at(10), false, noAllDay},
                                {344, 344});
    EXPECT_FALSE(contains(texts(filtered), "All"));
    EXPECT_TRUE(contains(texts(filtered), "DAY TIMELINE"));
}

TEST(CalendarTimelineWidgetView, AllDayListsKeepEachShownDaysAllDayEventsInOrder)
{
    const auto view = timeline({allDayEvent("b", fx.day, fx.dayAfter(1)), timedEvent("t", fx.at(9), fx.at(10)),
                                allDayEvent("a", fx.dayAfter(-1), fx.dayAfter(1))},
                               true);
    const auto lists = view.allDayLists(view.days(WidgetOptions{}));
    ASSERT_EQ(lists.size(), 7u);
    EXPECT_TRUE(lists[0].empty());
    ASSERT_EQ(lists[2].size(), 1u);
    EXPECT_EQ(lists[2][0].id, "a");
    ASSERT_EQ(lists[3].size(), 2u);
    EXPECT_EQ(lists[3][0].id, "a");
    EXPECT_EQ(lists[3][1].id, "b");
}

// ---- All-day row ----

std::vector<AgendaEvent> allDay(int count, Moment day)
{
    std::vector<AgendaEvent> result;
    for (int i = 0; i < count; ++i)
        result.push_back(allDayEvent(std::to_string(i), day, day + 86400));
    return result;
}

TEST(TimelineAllDayRow, ShowsTwoChipsAndCountsTheRest)
{
    const std::vector<std::pair<int, std::optional<std::string>>> cases{{0, std::nullopt}, {2, std::nullopt}, {3, "+1"}, {7, "+5"}};
    for (const auto& [count, overflow] : cases) {
        SCOPED_TRACE(count);
        const auto chips = TimelineAllDayRow::chips(allDay(count, fx.day));
        EXPECT_EQ(chips.chips.size(), static_cast<std::size_t>(std::min(count, 2)));
        EXPECT_EQ(chips.overflow, overflow);
    }
}

TEST(TimelineAllDayRow, DrawsColumnsOfChipsBesideTheAllLabel)
{
    auto three = allDay(3, fx.day);
    three[0].colorHex = "#D50000";
    three[1].url = "https://example.com/1";
    auto snapshot = snapshotOf(fx, {});
    snapshot.accountID = "me@example.com";
    const TimelineAllDayRow row{snapshot, {fx.dayAfter(-1), fx.day}, {{}, three}};
    const Scene scene = draw(row, {300, 100});
    EXPECT_EQ(texts(scene), (std::vector<std::string>{"All", "Event 0", "Event 1", "+1"}));
    const auto runs = textRuns(scene);
    EXPECT_EQ(runs[0].font, Font::system(7));
    EXPECT_EQ(runs[1].font, Font::system(7, Font::Weight::medium));
    EXPECT_EQ(runs[3].color, Style::secondary().resolve(Environment{}));
    // Columns share what the 25-point label and the 3-point gaps leave: (300 − 25 − 6) ÷ 2.
    const double columnWidth = (300.0 - 25 - 3 * 2) / 2;
    const double secondColumn = 25 + 3 + columnWidth + 3;
    EXPECT_DOUBLE_EQ(runs[1].frame.x, secondColumn + 3);
    EXPECT_EQ(runs[1].frame.y, runs[0].frame.y); // top-aligned with the label

    EXPECT_EQ(linkURLs(scene), (std::vector<std::string>{snapshot.calendarURL(fx.day), "https://example.com/1"}));
    EXPECT_DOUBLE_EQ(scene.links[0].frame.x, secondColumn);
    EXPECT_DOUBLE_EQ(scene.links[0].frame.width, columnWidth);
    const auto chips = shapes(scene);
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[0].fill, calendarHexColor("#D50000").opacityScaled(0.22));
    EXPECT_EQ(chips[0].outline.cornerRadius, 3);
    EXPECT_DOUBLE_EQ(scene.links[1].frame.y, scene.links[0].frame.y + scene.links[0].frame.height + 2);
}

TEST(TimelineAllDayRow, AnEmptyDayKeepsAColumnTwelvePointsHigh)
{
    const TimelineAllDayRow row{snapshotOf(fx, {}), {fx.day}, {{}}};
    EXPECT_EQ(measure(row, ProposedSize{300.0, 100.0}, FixedTextMeasurer{}).height, 12);
}

// ---- Day headings ----

TEST(TimelineDayHeadings, ShowsALetterAndABadgePerDayWithTodayCircled)
{
    ScopedDefaultLocale english("en_US");
    const auto view = timeline({}, true);
    const TimelineDayHeadings headings{view.snapshot, view.days(WidgetOptions{}), fx.at(10)};
    const Scene scene = draw(headings, {300, 33});
    EXPECT_EQ(texts(scene), (std::vector<std::string>{"M", "2", "T", "3", "W", "4", "T", "5", "F", "6", "S", "7", "S", "8"}));
    const auto runs = textRuns(scene);
    EXPECT_EQ(runs[0].font, Font::system(8, Font::Weight::medium));
    EXPECT_EQ(runs[1].font, Font::system(12, Font::Weight::semibold, Font::Design::rounded));
    // One circle, behind Thursday's number, centred in its cell.
    const auto circles = shapes(scene);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].outline.frame.width, 22);
    const double cell = (300.0 - 25 - 3 * 7) / 7;
    EXPECT_NEAR(circles[0].outline.frame.x + 11, 28 + 3 * (cell + 3) + cell / 2, 1e-9);
    EXPECT_EQ(measure(headings, ProposedSize{300.0, 200.0}, FixedTextMeasurer{}).height, 33);
}

} // namespace
