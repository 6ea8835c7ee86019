/*
 * Tests for the week agenda widget: WeekZentileView lays the week's days out in a grid of
 * WeekAgendaDay cells under a header and above a footer. WeekZentileView::grid derives columns,
 * rows and cell height from the day count and widget size. Each cell shows a day heading and an
 * event count, then as many event lines as WeekAgendaDay::visibleLines allows for its height and
 * spacing. A "+N more" link to the day follows when events remain. Cells are drawn alone through
 * the cell helper, or as part of the whole widget through the agenda helper. Both render at 10:30
 * on Wednesday 4 March.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CalendarHexColor.h"
#include "WeekAgendaDay.h"
#include "WeekProbe.h"
#include "WeekZentileView.h"

using namespace week_probe;
using chrome_probe::ScopedDefaultLocale;
using chrome_probe::texts;

namespace {

// The boolean passed to the view stays false in every test here.
Scene agenda(const AgendaSnapshot& snapshot, Size size, const WidgetOptions& options = {},
             Moment date = at(4, 10, 30))
{
    return drawWith(WeekZentileView{snapshot, date, false}, size, options);
}

// One cell of Wednesday 4 March, `height` high, 150 wide.
Scene cell(const AgendaSnapshot& snapshot, double height, const WidgetOptions& options = {},
           Moment day = at(4), Moment date = at(4, 10, 30))
{
    // The cell gets its own height as an argument as well as a frame of that height. Day and
    // render instant are separate, so a cell can show a day other than today.
    return drawWith(WeekAgendaDay{snapshot, day, date, height}, {150, height}, options);
}

// `count` one-hour events on Wednesday from 08:00.
std::vector<AgendaEvent> wednesday(int count)
{
    std::vector<AgendaEvent> events;
    for (int i = 0; i < count; ++i) {
        // Ids are "e0", "e1" and so on; the drawn titles appear as "Event e0" and so on in the
        // expected texts.
        std::string id(1, 'e');
        id += std::to_string(i);
        events.push_back(timed(id, at(4, 8 + i), at(4, 9 + i)));
    }
    return events;
}

WidgetOptions withSpacing(AgendaSpacing spacing)
{
    WidgetOptions options;
    options.spacing = spacing;
    return options;
}

} // namespace

TEST(WeekAgendaGrid, ColumnsRowsAndCellHeight)
{
    struct Case {
        std::size_t days;
        double width, height;
        int columns, rows;
        double cellHeight;
    };
    // Columns depend on width alone: 520 gives 2 and 520.5 gives 4. Rows are enough to hold every
    // day, and the cell height is what remains after 64 points and 8 between each pair of rows,
    // shared among the rows. For example, 7 days in 2 columns need 4 rows, and (400 − 64 − 3 × 8)
    // ÷ 4 = 78.
    const Case cases[] = {
        {7, 520, 400, 2, 4, 78},          // (400 − 64 − 24) ÷ 4
        {7, 520.5, 400, 4, 2, 164},       // (400 − 64 − 8) ÷ 2
        {5, 312, 400, 2, 3, 320.0 / 3},   // (400 − 64 − 16) ÷ 3
        {5, 672, 312, 4, 2, 120},         // (312 − 64 − 8) ÷ 2
        {7, 312, 132, 2, 4, 36},          // the formula gives 11: never below 36
        {7, 312, 64 + 24 + 4 * 36, 2, 4, 36}, // exactly 36
    };
    for (const Case& c : cases) {
        const auto g = WeekZentileView::grid(c.days, c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.days << " days in " << c.width << " × " << c.height);
        EXPECT_EQ(g.columns, c.columns);
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_DOUBLE_EQ(g.cellHeight, c.cellHeight);
    }
}

TEST(WeekAgendaGrid, AnEmptyDayListStillGivesOneRow)
{
    // With no days the row count would be zero, so it is raised to one.
    EXPECT_EQ(WeekZentileView::grid(0, 312, 400).rows, 1);
}

// A cell's height and spacing, and the number of event lines it lists.
struct CellLines {
    double height;
    AgendaSpacing spacing;
    std::size_t lines;
};

TEST(WeekAgendaDay, VisibleLinesAreTheWholeLinesBelowTheHeading)
{
    // Only whole lines count: 44 compact gives one line, while 43.9 gives none. A 36-point cell,
    // the grid's minimum height, has no room for a line in either tested spacing.
    const CellLines cases[] = {
        {78, AgendaSpacing::comfortable, 2}, {78, AgendaSpacing::compact, 3},   {78, AgendaSpacing::spacious, 2},
        {36, AgendaSpacing::compact, 0},     {36, AgendaSpacing::spacious, 0},  {44, AgendaSpacing::compact, 1},
        {43.9, AgendaSpacing::compact, 0},   {29, AgendaSpacing::compact, 0},   {164, AgendaSpacing::spacious, 5},
    };
    for (const CellLines& c : cases)
        EXPECT_EQ(WeekAgendaDay::visibleLines(c.height, c.spacing), c.lines) << c.height << " " << caseName(c.spacing);
}

TEST(WeekAgendaDay, ShowsWhatFitsThenLinksTheRest)
{
    // 78 high, comfortable: two lines.
    struct Case {
        int events;
        std::vector<std::string> titles;
        std::optional<std::string> more;
    };
    // A 78-high comfortable cell shows two lines, so N in "+N more" is the event count minus two.
    const Case cases[] = {
        {2, {"Event e0", "Event e1"}, std::nullopt},
        {3, {"Event e0", "Event e1"}, "+1 more"},
        {6, {"Event e0", "Event e1"}, "+4 more"},
    };
    for (const Case& c : cases) {
        AgendaSnapshot s = connected();
        s.events = wednesday(c.events);
        const Scene scene = cell(s, 78);
        SCOPED_TRACE(c.events);
        // The heading is followed by the day's total event count, not by the number of lines
        // shown.
        std::vector<std::string> expected{"Wed 4", std::to_string(c.events)};
        for (std::size_t i = 0; i < c.titles.size(); ++i) {
            expected.push_back(i == 0 ? "08:00" : "09:00");
            expected.push_back(c.titles[i]);
        }
        if (c.more)
            expected.push_back(*c.more);
        EXPECT_EQ(texts(scene), expected);
        const auto links = contentLinks(scene);
        ASSERT_EQ(links.size(), c.titles.size() + (c.more ? 1 : 0));
        if (c.more) {
            // The overflow link is the last link and opens the calendar's web view for the cell's
            // day.
            EXPECT_EQ(links.back().url, s.calendarURL(at(4)));
        }
    }
}

TEST(WeekAgendaDay, TheOverflowLinkGoesBelowEveryLineThatFits)
{
    // Exactly as many events as lines: all of them, no link. One more: the same lines and
    // "+1 more" below them. Many more: still the same lines.
    const CellLines cases[] = {
        {44, AgendaSpacing::compact, 1},     {57, AgendaSpacing::compact, 1},      {70.9, AgendaSpacing::compact, 2},
        {56, AgendaSpacing::comfortable, 1}, {78, AgendaSpacing::comfortable, 2},  {120, AgendaSpacing::comfortable, 5},
        {164, AgendaSpacing::spacious, 5},   {200, AgendaSpacing::spacious, 7},
    };
    for (const CellLines& c : cases) {
        const auto lines = static_cast<int>(c.lines);
        // Three event counts are tried for each cell: exactly as many as lines, one more, and
        // twelve. The lines shown must stay the same across all three, with only the overflow link
        // appearing below them.
        for (const int count : {lines, lines + 1, 12}) {
            SCOPED_TRACE(testing::Message() << c.height << " " << caseName(c.spacing) << ", " << count << " events");
            AgendaSnapshot s = connected();
            s.events = wednesday(count);
            WidgetOptions options = withSpacing(c.spacing);
            // Times are turned off, so the expected texts hold titles only, and the line count
            // alone is checked.
            options.showTimes = false;
            std::vector<std::string> expected{"Wed 4", std::to_string(count)};
            for (int i = 0; i < lines; ++i)
                expected.push_back("Event e" + std::to_string(i));
            if (count > lines)
                expected.push_back('+' + std::to_string(count - lines) + " more");
            EXPECT_EQ(texts(cell(s, c.height, options)), expected);
        }
    }
}

TEST(WeekAgenda, AFullDayListsItsFirstEventsAndLinksTheRest)
{
    // A large widget's content (312 × 312: cells 56 high, one comfortable line) and an
    // extra-large one's (672 × 312: cells 120 high, five lines).
    struct Case {
        Size size;
        int events;
        std::vector<std::string> wednesday;
    };
    // The cell heights come from grid: (312 − 64 − 24) ÷ 4 for 2 columns, and (312 − 64 − 8) ÷ 2
    // for 4 columns.
    const Case cases[] = {
        {{312, 312}, 3, {"Wed 4", "3", "08:00", "Event e0", "+2 more"}},
        {{672, 312},
         7,
         {"Wed 4", "7", "08:00", "Event e0", "09:00", "Event e1", "10:00", "Event e2", "11:00", "Event e3", "12:00",
          "Event e4", "+2 more"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width << " × " << c.size.height);
        AgendaSnapshot s = connected();
        s.events = wednesday(c.events);
        const std::vector<std::string> all = texts(agenda(s, c.size));
        // The Wednesday texts are sliced from its heading up to Thursday's, so the other cells do
        // not affect the check.
        const auto first = std::find(all.begin(), all.end(), "Wed 4");
        const auto next = std::find(first, all.end(), "Thu 5");
        EXPECT_EQ(std::vector<std::string>(first, next), c.wednesday);
    }
}

TEST(WeekAgendaDay, ACellTooLowForAnyLineShowsOnlyTheLinkOrTheEmptyText)
{
    for (const AgendaSpacing spacing : allCases<AgendaSpacing>()) {
        AgendaSnapshot s = connected();
        s.events = wednesday(3);
        // With zero visible lines a cell still shows "+3 more" alone. An empty day shows "No
        // events" whatever the spacing.
        EXPECT_EQ(texts(cell(s, 36, withSpacing(spacing))), (std::vector<std::string>{"Wed 4", "3", "+3 more"}));
        EXPECT_EQ(texts(cell(connected(), 36, withSpacing(spacing))),
                  (std::vector<std::string>{"Wed 4", "0", "No events"}));
    }
}

TEST(WeekAgendaDay, AnEmptyDayOutsideTheSavedWindowAsksForARefresh)
{
    AgendaSnapshot s = connected();
    // Wednesday 4 lies before the saved window of 5–9 March.
    s.coverageStart = at(5);
    s.coverageEnd = at(9);
    EXPECT_EQ(texts(cell(s, 78)), (std::vector<std::string>{"Wed 4", "0", "Refresh to load"}));
    // Events outside the window are still listed.
    s.events = wednesday(1);
    // Once an event exists, the refresh prompt gives way to the listing, even outside the window.
    EXPECT_EQ(texts(cell(s, 78)), (std::vector<std::string>{"Wed 4", "1", "08:00", "Event e0"}));
}

TEST(WeekAgendaDay, TodaysHeadingIsBlueOthersPrimary)
{
    const Color primary = Style::primary().resolve(Environment{});
    struct Case {
        int day;
        Color color;
    };
    // Only the cell whose day equals the render date, 4 March, gets the blue heading.
    for (const Case c : {Case{4, Color::systemBlue()}, Case{5, primary}}) {
        const Scene scene = cell(connected(), 78, {}, at(c.day));
        const auto runs = chrome_probe::textRuns(scene);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs[0].color, c.color) << c.day;
        EXPECT_EQ(runs[0].font, Font::system(10, Font::Weight::bold, Font::Design::rounded));
        // The second run is the event count, drawn small in the secondary style.
        EXPECT_EQ(runs[1].font, Font::system(8));
        EXPECT_EQ(runs[1].color, Style::secondary().resolve(Environment{}));
    }
}

TEST(WeekAgendaDay, TimeLabelsFollowTheTimesOption)
{
    AgendaSnapshot s = connected();
    s.events = {allDay("holiday", at(4)), timed("a", at(4, 9, 5), at(4, 10))};
    // All-day events keep their "All" label whether times are on or off. Only timed events lose
    // their start time when showTimes is false.
    for (const bool showTimes : {true, false}) {
        WidgetOptions options;
        options.showTimes = showTimes;
        const std::vector<std::string> expected =
            showTimes ? std::vector<std::string>{"Wed 4", "2", "All", "All day holiday", "09:05", "Event a"}
                      : std::vector<std::string>{"Wed 4", "2", "All", "All day holiday", "Event a"};
        EXPECT_EQ(texts(cell(s, 78, options)), expected) << showTimes;
    }
    // Default options show times, so 09:05 is drawn, in a monospaced-digit font.
    const auto time = runsOf(cell(s, 78), "09:05");
    ASSERT_EQ(time.size(), 1u);
    EXPECT_EQ(time[0].font, Font::system(8, Font::Weight::medium).monospacedDigit());
}

TEST(WeekAgendaDay, TitleLinesFollowTheSpacing)
{
    struct Case {
        AgendaSpacing spacing;
        std::int64_t titleLines;
        int limit;
    };
    // Only spacious spacing allows more than one title line, and then at most two. A requested 0
    // is raised to 1.
    const Case cases[] = {
        {AgendaSpacing::spacious, 3, 2},    {AgendaSpacing::spacious, 1, 1},  {AgendaSpacing::spacious, 0, 1},
        {AgendaSpacing::comfortable, 3, 1}, {AgendaSpacing::compact, 2, 1},
    };
    for (const Case& c : cases) {
        WidgetOptions options = withSpacing(c.spacing);
        options.titleLines = c.titleLines;
        EXPECT_EQ(WeekAgendaDay::titleLineLimit(options), c.limit);
    }
    // A long title keeps to one line, cut with an ellipsis, in a comfortable cell.
    AgendaSnapshot s = connected();
    s.events = wednesday(1);
    s.events[0].title = "Quarterly planning with the whole team";
    std::vector<std::string> titles;
    // Title runs are found by their font: 9 point, medium weight.
    for (const TextRun& run : chrome_probe::textRuns(cell(s, 78))) {
        if (run.font == Font::system(9, Font::Weight::medium))
            titles.push_back(run.text);
    }
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_TRUE(titles[0].ends_with("\u2026")) << titles[0];
}

TEST(WeekAgendaDay, EndedEventsAreFadedAndLinesOpenTheEventOrTheCellsDay)
{
    AgendaSnapshot s = connected();
    // "ended" ends exactly at the 10:30 render instant, and "multi" spans 3 to 5 March.
    s.events = {timed("ended", at(4, 9), at(4, 10, 30)), timed("running", at(4, 10), at(4, 11)),
                timed("multi", at(3, 9), at(5, 18))};
    s.events[0].url = "https://calendar.example/event/ended";
    const Scene scene = cell(s, 200);
    const Color primary = Style::primary().resolve(Environment{});
    // Ended events are drawn at 0.55 of the primary colour's opacity. Running events keep full
    // opacity.
    EXPECT_EQ(runsOf(scene, "Event ended")[0].color, primary.opacityScaled(0.55));
    EXPECT_EQ(runsOf(scene, "Event running")[0].color, primary);
    // Exactly one shape carries the calendar colour faded to 0.55.
    EXPECT_EQ(shapesFilled(scene, calendarHexColor("#039BE5").opacityScaled(0.55)).size(), 1u);

    // Events with their own URL open it. The two without one, "running" and the multi-day event,
    // open the cell's day.
    std::vector<std::string> urls;
    for (const auto& link : contentLinks(scene))
        urls.push_back(link.url);
    // The multi-day event opens the cell's day, not the day it starts on.
    EXPECT_EQ(urls, (std::vector<std::string>{s.calendarURL(at(4)), "https://calendar.example/event/ended",
                                              s.calendarURL(at(4))}));
}

TEST(WeekAgenda, HeaderGridAndFooterForTheWeek)
{
    ScopedDefaultLocale english("en_US");
    AgendaSnapshot s = connected();
    s.events = wednesday(1);
    const Scene scene = agenda(s, {312, 312});
    // The footer's 09:00 differs from the 10:30 render instant. The range runs Monday to Sunday
    // around the Wednesday rendered.
    EXPECT_EQ(texts(scene), (std::vector<std::string>{"WEEK AGENDA", "Mar 2 \u2013 Mar 8", "Mon 2", "0",
                                                      "No events", "Tue 3", "0", "No events", "Wed 4", "1",
                                                      "08:00", "Event e0", "Thu 5", "0", "No events", "Fri 6",
                                                      "0", "No events", "Sat 7", "0", "No events", "Sun 8", "0",
                                                      "No events", "Updated Mar 4 09:00"}));
    // The week layout is marked privacy-sensitive as a whole.
    EXPECT_TRUE(scene.privacySensitive());
}

TEST(WeekAgenda, CellsFillRowsLeftToRight)
{
    for (const double width : {520.0, 672.0}) {
        const Scene scene = agenda(connected(), {width, 400});
        const auto g = WeekZentileView::grid(7, width, 400);
        // Cell backgrounds are found by their fill, primary at 0.035 opacity, and arrive in
        // drawing order.
        const auto backgrounds = shapesFilled(scene, Style::primary().opacity(0.035).resolve(Environment{}));
        ASSERT_EQ(backgrounds.size(), 7u);
        // Columns are 10 apart: at 520 wide that gives two cells of 255, and at 672 four cells of
        // 160.5.
        const double cellWidth = (width - 10 * (g.columns - 1)) / g.columns;
        for (std::size_t i = 0; i < backgrounds.size(); ++i) {
            const Rect frame = backgrounds[i].outline.frame;
            // Cells fill left to right, so cell i sits in column i modulo the column count.
            EXPECT_NEAR(frame.x, static_cast<double>(i % g.columns) * (cellWidth + 10), 1e-9) << width << " " << i;
            EXPECT_DOUBLE_EQ(frame.height, g.cellHeight);
            EXPECT_NEAR(frame.width, cellWidth, 1e-9);
            EXPECT_EQ(backgrounds[i].outline.cornerRadius, 8);
        }
        // The first cell of the second row sits one cell height plus the 8-point row gap below the
        // first.
        EXPECT_DOUBLE_EQ(backgrounds[g.columns].outline.frame.y - backgrounds[0].outline.frame.y, g.cellHeight + 8);
    }
}

TEST(WeekAgenda, WithoutWeekendsTheRangeEndsOnFriday)
{
    ScopedDefaultLocale english("en_US");
    WidgetOptions options;
    // The render date is Wednesday 17 December 2025, inside the week of 15–21 December.
    options.showWeekends = false;
    // Monday 15 to Sunday 21 December 2025.
    const Scene scene = agenda(connected(), {312, 312}, options, Calendar::inZone(zone).date(2025, 12, 17, 12));
    // Without weekends the header range ends on Friday, and the Saturday and Sunday cells are
    // gone.
    EXPECT_EQ(runsOf(scene, "Dec 15 \u2013 Dec 19").size(), 1u);
    EXPECT_TRUE(runsOf(scene, "Sat 20").empty());
    EXPECT_EQ(runsOf(scene, "Fri 19").size(), 1u);
}

TEST(WeekAgenda, TheDisconnectedSnapshotStillShowsEveryDay)
{
    ScopedDefaultLocale english("en_US");
    // A disconnected snapshot still lays out all seven days, each empty, rather than showing the
    // connect prompt.
    AgendaSnapshot s = AgendaSnapshot::disconnected();
    s.timeZoneID = zone;
    const Scene scene = agenda(s, {312, 312});
    EXPECT_EQ(runsOf(scene, "No events").size(), 7u);
    EXPECT_EQ(runsOf(scene, "0").size(), 7u);
    // The disconnected view names the calendar service once, in place of "Connect your calendar".
    EXPECT_EQ(runsOf(scene, "Google Calendar").size(), 1u);
    EXPECT_TRUE(runsOf(scene, "Connect your calendar").empty());
}
