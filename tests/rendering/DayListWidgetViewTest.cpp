#include <gtest/gtest.h>

#include "AgendaLinks.h"
#include "CalendarHexColor.h"
#include "DayListRow.h"
#include "DayListWidgetView.h"
#include "ListLayoutProbe.h"

using namespace list_probe;

namespace {

const Moment tenAM = at(4, 10);

Scene drawList(const AgendaSnapshot& snapshot, Size size, const WidgetOptions& opts = options(), Moment date = tenAM)
{
    return drawWith(DayListWidgetView{snapshot, date, false}, size, opts);
}

// Rows are links to the web day view here (the fixture's events have no links of their
// own); the overflow link is the one to the snapshot's day view.
std::vector<LinkRegion> rowLinks(const Scene& scene, const AgendaSnapshot& snapshot)
{
    std::vector<LinkRegion> rows;
    for (const LinkRegion& link : contentLinks(scene)) {
        if (link.url != snapshot.calendarURL(tenAM))
            rows.push_back(link);
    }
    return rows;
}

// ---- Columns ----

TEST(DayListWidgetView, SpreadsEventsOverAsFewColumnsAsHoldThem)
{
    const struct {
        int count;
        double height;
        double rowHeight;
        DayListWidgetView::Columns expected; // capacity, columns, rows per column, overflow
    } cases[] = {
        {25, 376, 30, {10, 3, 9, 0}},
        {35, 376, 30, {10, 3, 10, 5}},
        {10, 376, 30, {10, 1, 10, 0}},
        {11, 376, 30, {10, 2, 6, 0}},
        {9, 155, 30, {3, 3, 3, 0}},  // exactly three full columns
        {10, 155, 30, {3, 3, 3, 1}}, // one more than they hold
        {0, 155, 30, {3, 1, 1, 0}},
        {1, 155, 30, {3, 1, 1, 0}},
        {7, 155, 23, {3, 3, 3, 0}},  // 91 / 23 = 3.96
        {4, 104, 40, {1, 3, 1, 1}},  // 40 / 40 is exactly one row
        {4, 103.5, 40, {1, 3, 1, 1}},
        {5, 20, 30, {1, 3, 1, 2}},   // no room at all: still one row a column
        {2, 1e300, 30, {1'000'000, 1, 2, 0}},
    };
    for (const auto& c : cases) {
        const auto got = DayListWidgetView::columns(c.count, c.height, c.rowHeight);
        EXPECT_EQ(got.capacity, c.expected.capacity) << c.count << " in " << c.height;
        EXPECT_EQ(got.count, c.expected.count) << c.count << " in " << c.height;
        EXPECT_EQ(got.rowsPerColumn, c.expected.rowsPerColumn) << c.count << " in " << c.height;
        EXPECT_EQ(got.overflow, c.expected.overflow) << c.count << " in " << c.height;
    }
}

TEST(DayListWidgetView, ColumnsShareTheWidthAndFillFromTheTop)
{
    // 376 high, comfortable: ten rows a column; 25 events in columns of 9, 9 and 7.
    const AgendaSnapshot snapshot = agenda(many(25));
    const Scene scene = drawList(snapshot, {348, 376});
    const auto rows = rowLinks(scene, snapshot);
    ASSERT_EQ(rows.size(), 25u);
    const double columnWidth = (348 - 2 * 12) / 3.0;
    const double top = 29 + 8;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t column = i / 9;
        const std::size_t row = i % 9;
        EXPECT_DOUBLE_EQ(rows[i].frame.x, column * (columnWidth + 12)) << i;
        EXPECT_DOUBLE_EQ(rows[i].frame.y, top + row * 30) << i;
        EXPECT_DOUBLE_EQ(rows[i].frame.height, 30) << i;
        EXPECT_DOUBLE_EQ(rows[i].frame.width, columnWidth) << i;
    }
    EXPECT_EQ(contentLinks(scene).size(), 25u); // no overflow link
}

TEST(DayListWidgetView, OverflowLinkCountsWhatThreeFullColumnsLeaveOut)
{
    const struct {
        int count;
        std::string text; // empty: no link
    } cases[] = {{9, ""}, {10, "1 more · Open full day"}, {14, "5 more · Open full day"}};
    for (const auto& c : cases) {
        const AgendaSnapshot snapshot = agenda(many(c.count));
        const Scene scene = drawList(snapshot, {344, 155});
        EXPECT_EQ(rowLinks(scene, snapshot).size(), 9u);
        const auto links = contentLinks(scene);
        if (c.text.empty()) {
            EXPECT_EQ(links.size(), 9u);
            continue;
        }
        ASSERT_EQ(links.size(), 10u);
        EXPECT_EQ(links.back().url, snapshot.calendarURL(tenAM));
        const TextRun more = runsOf(scene, c.text).at(0);
        EXPECT_EQ(more.font, Font::system(9));
        EXPECT_EQ(more.color, Style::secondary().resolve(Environment{}));
        // A gap below the columns, which end where the rows end.
        EXPECT_GE(links.back().frame.y, 29 + 8 + 3 * 30 + 8);
    }
}

// ---- Header and empty states ----

TEST(DayListWidgetView, SubtitleCountsEveryEventOfTheDayShownOrNot)
{
    ScopedDefaultLocale english("en_US");
    AgendaSnapshot disconnected = agenda(many(2));
    disconnected.connected = false;
    const struct {
        AgendaSnapshot snapshot;
        std::string subtitle;
    } cases[] = {
        {agenda({}), "Wednesday, Mar 4 · 0 events"},
        {agenda(many(1)), "Wednesday, Mar 4 · 1 events"},
        {agenda(many(35)), "Wednesday, Mar 4 · 35 events"},
        {disconnected, "Wednesday, Mar 4 · 2 events"},
    };
    for (const auto& c : cases) {
        const DayListWidgetView view{c.snapshot, tenAM, false};
        EXPECT_EQ(view.subtitle(), c.subtitle);
        const Scene scene = drawList(c.snapshot, {704, 344});
        EXPECT_EQ(runsOf(scene, c.subtitle).size(), 1u) << c.subtitle;
        EXPECT_EQ(runsOf(scene, "TODAY’S LIST").size(), 1u);
    }
}

TEST(DayListWidgetView, EmptyViewTakesThePlaceOfTheColumnsWhenEmptyOrNotConnected)
{
    AgendaSnapshot disconnected = agenda(many(2));
    disconnected.connected = false;
    const struct {
        AgendaSnapshot snapshot;
        std::string title;
    } cases[] = {{agenda({}), "All clear"}, {disconnected, "Connect your calendar"}};
    for (const auto& c : cases) {
        const Scene scene = drawList(c.snapshot, {344, 344});
        EXPECT_EQ(runsOf(scene, c.title).size(), 1u) << c.title;
        EXPECT_TRUE(contentLinks(scene).empty());
        EXPECT_TRUE(runsOf(scene, "e0").empty());
    }
}

TEST(DayListWidgetView, ListsTheWholeDayAllDayFirstAndIsPrivacySensitive)
{
    const AgendaSnapshot snapshot = agenda({timed("late", 21, 0, 22, 0), timed("early", 7, 0, 8, 0), allDay("holiday")});
    const Scene scene = drawList(snapshot, {344, 344});
    std::vector<std::string> titles;
    for (const TextRun& run : textRuns(scene)) {
        if (run.font.size == 10 && run.font.design == Font::Design::normal && run.font.weight != Font::Weight::medium)
            continue;
        if (run.text == "late" || run.text == "early" || run.text == "holiday")
            titles.push_back(run.text);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"holiday", "early", "late"}));
    EXPECT_EQ(scene.privacySensitiveRegions.at(0), (Rect{0, 0, 344, 344}));
}

// ---- A row ----

Scene drawRow(const AgendaEvent& event, double height, const WidgetOptions& opts, Moment date = tenAM)
{
    return drawWith(DayListRow{event, date, Calendar::inZone(zone), height}, {200, height}, opts);
}

TEST(DayListRow, RowHeightSetsTheBarAndTheTitleLines)
{
    const struct {
        AgendaSpacing spacing;
        double barHeight;
        std::size_t titleLines;
    } cases[] = {{AgendaSpacing::compact, 15, 1}, {AgendaSpacing::comfortable, 22, 1}, {AgendaSpacing::spacious, 32, 2}};
    AgendaEvent event = timed("x", 11, 0, 12, 0, "#8E24AA");
    event.title = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu";
    for (const auto& c : cases) {
        const double height = rowHeight(c.spacing);
        const Scene scene = drawRow(event, height, options(c.spacing, 2));
        const auto bars = shapesOf(scene, ShapeOutline::Kind::roundedRectangle);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].outline.frame, (Rect{0, 4, 3, c.barHeight}));
        EXPECT_EQ(bars[0].outline.cornerRadius, 1.5);
        EXPECT_EQ(bars[0].fill, calendarHexColor("#8E24AA"));
        std::size_t titleRuns = 0;
        for (const TextRun& run : textRuns(scene))
            titleRuns += run.font == Font::system(10, Font::Weight::medium) ? 1 : 0;
        EXPECT_EQ(titleRuns, c.titleLines);
    }
}

TEST(DayListRow, TimeColumnTitleAndDotFollowTheEventsState)
{
    const Color red = calendarHexColor("#D50000");
    const struct {
        const char* name;
        AgendaEvent event;
        bool showTimes;
        std::optional<std::string> time;
        Font::Weight titleWeight;
        bool dot;
        double opacity;
    } cases[] = {
        {"upcoming", timed("t", 11, 0, 12, 0), true, "11:00", Font::Weight::medium, false, 1},
        {"running", timed("t", 9, 30, 10, 30), true, "09:30", Font::Weight::bold, true, 1},
        {"starts now", timed("t", 10, 0, 10, 30), true, "10:00", Font::Weight::bold, true, 1},
        {"ended", timed("t", 8, 0, 10, 0), true, "08:00", Font::Weight::medium, false, 0.52},
        {"times off", timed("t", 11, 0, 12, 0), false, std::nullopt, Font::Weight::medium, false, 1},
        {"all day", allDay("t", "#D50000"), false, "All day", Font::Weight::medium, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Scene scene = drawRow(c.event, 30, options(AgendaSpacing::comfortable, 2, c.showTimes));
        const TextRun title = runsOf(scene, "t").at(0);
        EXPECT_EQ(title.font, Font::system(10, c.titleWeight));
        EXPECT_DOUBLE_EQ(title.color.opacity, c.opacity);
        // The time column's lines ("All day" wraps in the 33 points with the fixed metrics).
        const Font timeFont = Font::system(9, Font::Weight::semibold, Font::Design::rounded).monospacedDigit();
        std::string time;
        for (const TextRun& run : textRuns(scene)) {
            if (run.font != timeFont)
                continue;
            time += (time.empty() ? "" : " ") + run.text;
            EXPECT_EQ(run.frame.x, 3 + 6);
            EXPECT_DOUBLE_EQ(run.color.opacity, Style::secondary().resolve(Environment{}).opacity * c.opacity);
        }
        EXPECT_EQ(time, c.time.value_or(""));
        EXPECT_EQ(title.frame.x, c.time ? 3 + 6 + 33 + 6 : 3 + 6); // without times, no time column at all
        const auto dots = shapesOf(scene, ShapeOutline::Kind::circle);
        ASSERT_EQ(dots.size(), c.dot ? 1u : 0u);
        if (c.dot) {
            EXPECT_EQ(dots[0].fill, red);
            EXPECT_EQ(dots[0].outline.frame, (Rect{200 - 4, 13, 4, 4}));
        }
    }
}

TEST(DayListRow, OpensTheEventOrTheWebDayViewOfItsStartDay)
{
    // 23:30 in Berlin on 3 March, running into the listed day: its own day is the 3rd.
    AgendaEvent overnight = timed("overnight", 0, 0, 1, 0);
    overnight.start = at(3, 23, 30);
    const Calendar berlin = Calendar::inZone(zone);
    EXPECT_EQ((DayListRow{overnight, tenAM, berlin, 30}).linkTarget(), AgendaLinks::calendar(at(3, 23, 30), berlin));
    EXPECT_TRUE(AgendaLinks::calendar(at(3, 23, 30), berlin).ends_with("/2026/03/03"));
    overnight.url = "https://calendar.example/event/9";
    const Scene scene = drawRow(overnight, 30, options());
    EXPECT_EQ(linkURLs(scene), (std::vector<std::string>{"https://calendar.example/event/9"}));
}

} // namespace
