/*
 * Tests for UpNextWidgetView, the widget that lists today's events that have not ended, in rows,
 * under an "UP NEXT" header. Each case builds a snapshot with the probe helpers, draws it at 10:00
 * on 4 March, and inspects the resulting text runs, shapes and link regions. rowBudget and
 * titleLines are checked both directly and through the number of rows actually drawn. The
 * remaining tests cover row ordering, the time line with its NOW marker, fonts and geometry,
 * links, header time zone, empty states, privacy and the content-view wiring.
 */
#include <gtest/gtest.h>

#include "AgendaLinks.h"
#include "CalendarHexColor.h"
#include "CalendarWidgetContent.h"
#include "ListLayoutProbe.h"
#include "UpNextWidgetView.h"

using namespace list_probe;

namespace {

// Dates in the user's language: English for these tests.
[[maybe_unused]] const auto* const english = ::testing::AddGlobalTestEnvironment(new EnglishLocale);

// This is the rendered instant used by most tests. Events ending exactly now count as ended, and
// events starting now show NOW.
const Moment tenAM = at(4, 10);

// The boolean passed to the view stays false in every test here.
Scene drawUpNext(const AgendaSnapshot& snapshot, Size size, const WidgetOptions& opts = options(), Moment date = tenAM)
{
    return drawWith(UpNextWidgetView{snapshot, date, false}, size, opts);
}

// This returns the candidate titles in the order their runs appear in the scene. It serves as a
// check of which rows were drawn, and in what order.
std::vector<std::string> rowTitles(const Scene& scene, const std::vector<std::string>& candidates)
{
    std::vector<std::string> found;
    for (const TextRun& run : textRuns(scene)) {
        if (std::find(candidates.begin(), candidates.end(), run.text) != candidates.end())
            found.push_back(run.text);
    }
    return found;
}

// ---- How many rows fit ----

TEST(UpNextWidgetView, RowBudgetFollowsHeightSpacingTitleLinesAndTimes)
{
    const struct {
        Size size;
        AgendaSpacing spacing;
        int titleLines;
        bool showTimes;
        int rows;
    } cases[] = {
        {{344, 376}, AgendaSpacing::comfortable, 2, true, 5}, // 315 / 62
        {{344, 155}, AgendaSpacing::comfortable, 2, true, 2}, // short and wide: one line, 94 / 46
        {{344, 247}, AgendaSpacing::comfortable, 2, true, 3}, // 186 / 62 is exactly 3
        {{344, 246.5}, AgendaSpacing::comfortable, 2, true, 2},
        {{344, 376}, AgendaSpacing::spacious, 3, true, 3},    // 307 / 82
        {{344, 376}, AgendaSpacing::compact, 1, false, 6},    // 323 / 24, at most six
        {{344, 2000}, AgendaSpacing::comfortable, 2, true, 6},
        {{344, 60}, AgendaSpacing::comfortable, 2, true, 1},  // nothing fits: still one
        {{164, 700}, AgendaSpacing::compact, 1, true, 1},     // narrow: one row
        {{209.5, 400}, AgendaSpacing::comfortable, 2, true, 1},
        {{210, 400}, AgendaSpacing::comfortable, 2, true, 5}, // 339 / 62
    };
    // Eight events are always more than the six-row ceiling, so the drawn link count matches the
    // budget in every case. The budget is the whole number of rows that fit, clamped to 1–6. The
    // pairs 247/246.5 and 210/209.5 show the exact edges: height drops below three rows, and
    // widths below 210 count as narrow and show one row.
    const AgendaSnapshot snapshot = agenda(many(8));
    for (const auto& c : cases) {
        const WidgetOptions opts = options(c.spacing, c.titleLines, c.showTimes);
        EXPECT_EQ(UpNextWidgetView::rowBudget(opts, c.size), c.rows) << c.size.width << "x" << c.size.height;
        // Each drawn row is one content link, so counting links counts rows.
        EXPECT_EQ(contentLinks(drawUpNext(snapshot, c.size, opts)).size(), static_cast<std::size_t>(c.rows))
            << c.size.width << "x" << c.size.height;
    }
}

TEST(UpNextWidgetView, TitleLinesAreOneOnlyInAShortWideWidget)
{
    const WidgetOptions three = options(AgendaSpacing::comfortable, 3);
    // A widget 344 wide drops to one title line just below 200 high. At exactly 200 it keeps the
    // option's three.
    EXPECT_EQ(UpNextWidgetView::titleLines(three, {344, 199.5}), 1);
    EXPECT_EQ(UpNextWidgetView::titleLines(three, {344, 200}), 3);
    EXPECT_EQ(UpNextWidgetView::titleLines(three, {164, 164}), 3); // narrow keeps the option
    // Values from a hand-edited file stay within what the row arithmetic expects.
    EXPECT_EQ(UpNextWidgetView::titleLines(options(AgendaSpacing::comfortable, 0), {344, 344}), 1);
    EXPECT_EQ(UpNextWidgetView::titleLines(options(AgendaSpacing::comfortable, 1000), {344, 344}), 3);
    // The clamped three lines raise the per-row height to 78, so 315 available points give four
    // rows instead of five.
    EXPECT_EQ(UpNextWidgetView::rowBudget(options(AgendaSpacing::comfortable, 1000), {344, 376}), 4); // 315 / 78
}

TEST(UpNextWidgetView, EightEventsInFiveRowsLeaveNoWordOfTheRest)
{
    // Events beyond the budget are dropped silently: no text containing "more" is drawn.
    const Scene scene = drawUpNext(agenda(many(8)), {344, 376});
    EXPECT_EQ(rowTitles(scene, {"e0", "e1", "e2", "e3", "e4", "e5", "e6", "e7"}),
              (std::vector<std::string>{"e0", "e1", "e2", "e3", "e4"}));
    for (const std::string& text : texts(scene))
        EXPECT_EQ(text.find("more"), std::string::npos) << text;
}

// ---- Which events, in which order ----

TEST(UpNextWidgetView, ListsTodaysUnendedEventsTimedFirst)
{
    const AgendaSnapshot snapshot = agenda({
        allDay("holiday"),
        timed("ended", 8, 0, 10, 0),    // ends exactly at the rendered instant
        timed("running", 9, 30, 11, 0),
        timed("later", 15, 0, 16, 0),
        timed("tomorrow", 9, 0, 9, 30), // moved to 5 March below
    });
    // The copy's fifth event is moved to 5 March, so it falls outside the rendered day.
    AgendaSnapshot shifted = snapshot;
    shifted.events[4].start = at(5, 9);
    shifted.events[4].end = at(5, 10);
    const Scene scene = drawUpNext(shifted, {344, 376});
    // "ended" is excluded because its end equals the instant and "tomorrow" because of its day.
    // Timed rows come before the all-day row.
    EXPECT_EQ(rowTitles(scene, {"holiday", "ended", "running", "later", "tomorrow"}),
              (std::vector<std::string>{"running", "later", "holiday"}));
}

// ---- A row ----

TEST(UpNextWidgetView, TimeLineShowsTheStartAllDayAndNow)
{
    // NOW appears beside an event already running at the instant, even when times are hidden.
    // All-day events show ALL DAY instead of any time or NOW.
    const struct {
        AgendaEvent event;
        bool showTimes;
        std::vector<std::string> timeLine; // the texts before the title
    } cases[] = {
        {timed("a", 10, 0, 11, 0), true, {"10:00", "NOW"}},  // starts at the rendered instant
        {timed("a", 10, 0, 11, 0), false, {"NOW"}},
        {timed("a", 12, 15, 13, 0), true, {"12:15"}},
        {timed("a", 12, 15, 13, 0), false, {}},
        {allDay("a"), false, {"ALL DAY"}},                    // whatever showTimes says, never NOW
        {allDay("a"), true, {"ALL DAY"}},
    };
    for (const auto& c : cases) {
        const Scene scene = drawUpNext(agenda({c.event}), {344, 376}, options(AgendaSpacing::comfortable, 2, c.showTimes));
        const std::vector<std::string> all = texts(scene);
        // Header title and subtitle, the time line, the title, the footer.
        std::vector<std::string> expected{"UP NEXT", "Wed, Mar 4"};
        expected.insert(expected.end(), c.timeLine.begin(), c.timeLine.end());
        expected.insert(expected.end(), {"a", "Updated Mar 4 10:00"});
        EXPECT_EQ(all, expected);
    }
}

TEST(UpNextWidgetView, RowDrawsBarTimeNowAndTitleInTheirFontsAndColours)
{
    const Scene scene = drawUpNext(agenda({timed("Standup", 9, 45, 10, 15, "#33B679")}), {344, 376});
    const Color green = calendarHexColor("#33B679");
    const TextRun time = runsOf(scene, "09:45").at(0);
    const TextRun now = runsOf(scene, "NOW").at(0);
    const TextRun title = runsOf(scene, "Standup").at(0);
    // Only the time is black and monospaced. The NOW marker and the bar take the event's own
    // calendar colour.
    EXPECT_EQ(time.font, Font::system(12, Font::Weight::bold, Font::Design::rounded).monospacedDigit());
    EXPECT_EQ(time.color, Color::black());
    EXPECT_EQ(now.font, Font::system(8, Font::Weight::bold));
    EXPECT_EQ(now.color, green);
    EXPECT_EQ(title.font, Font::system(13, Font::Weight::medium));

    const auto bars = shapesOf(scene, ShapeOutline::Kind::roundedRectangle);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].fill, green);
    EXPECT_EQ(bars[0].outline.cornerRadius, 2);
    // The bar runs beside the time line and the title: 4 wide, as high as the row.
    const LinkRegion row = contentLinks(scene).at(0);
    EXPECT_EQ(bars[0].outline.frame, (Rect{0, row.frame.y, 4, row.frame.height}));
    // Line height is 1.2 × font size: 14.4 for the time, a gap of 4, then 15.6 for one title line.
    // That gives a row height of 34.
    EXPECT_DOUBLE_EQ(row.frame.height, 12 * 1.2 + 4 + 13 * 1.2);
    // Time and NOW sit 9 after the bar, 5 apart; the title 4 below them.
    EXPECT_EQ(time.frame.x, 13);
    EXPECT_DOUBLE_EQ(now.frame.x, 13 + time.frame.width + 5);
    EXPECT_EQ(title.frame.x, 13);
    EXPECT_DOUBLE_EQ(title.frame.y, row.frame.y + 12 * 1.2 + 4);
}

TEST(UpNextWidgetView, NarrowWidgetShowsTheNextEventLargeWithTheOptionsTitleLines)
{
    const std::string longTitle = "one two three four five six seven eight nine ten eleven twelve";
    AgendaEvent first = timed("first", 11, 0, 12, 0);
    first.title = longTitle;
    // The events are listed out of start order. The narrow widget must still pick the earliest, at
    // 11:00.
    const AgendaSnapshot snapshot = agenda({timed("third", 14, 0, 15, 0), first, timed("second", 12, 0, 13, 0)});
    // A 164 × 164 widget shows a single row with a larger time font of 17. The title follows the
    // option's three lines, not the one-line short-wide rule.
    const Scene scene = drawUpNext(snapshot, {164, 164}, options(AgendaSpacing::comfortable, 3));
    ASSERT_EQ(contentLinks(scene).size(), 1u);
    EXPECT_EQ(runsOf(scene, "11:00").at(0).font.size, 17);
    EXPECT_TRUE(runsOf(scene, "second").empty());
    // Size 12 in 164 - 13 points: three lines, the last one cut short.
    std::vector<TextRun> titleLines;
    for (const TextRun& run : textRuns(scene)) {
        if (run.font == Font::system(12, Font::Weight::medium))
            titleLines.push_back(run);
    }
    ASSERT_EQ(titleLines.size(), 3u);
    EXPECT_TRUE(titleLines[2].text.ends_with("…"));
}

TEST(UpNextWidgetView, ShortWideWidgetKeepsTitlesToOneLine)
{
    AgendaEvent event = timed("x", 11, 0, 12, 0);
    event.title = std::string(40, 'w') + " " + std::string(40, 'w');
    // Height 164 is below the short-wide threshold of 200, so two 40-character words that would
    // wrap still produce exactly one title run.
    const Scene scene = drawUpNext(agenda({event}), {344, 164}, options(AgendaSpacing::comfortable, 3));
    int titleRuns = 0;
    for (const TextRun& run : textRuns(scene))
        titleRuns += run.font == Font::system(13, Font::Weight::medium) ? 1 : 0;
    EXPECT_EQ(titleRuns, 1);
}

TEST(UpNextWidgetView, RowsAreAGapApartAndTheFooterSitsAtTheBottom)
{
    for (const AgendaSpacing spacing : {AgendaSpacing::compact, AgendaSpacing::comfortable, AgendaSpacing::spacious}) {
        const Scene scene = drawUpNext(agenda(many(3)), {344, 376}, options(spacing));
        const auto rows = contentLinks(scene);
        ASSERT_EQ(rows.size(), 3u);
        // Rows start a spacing-dependent gap below the 29-point header and are separated by the
        // same gap. The footer's bottom edge meets the widget's height.
        EXPECT_DOUBLE_EQ(rows[0].frame.y, 29 + gap(spacing));
        EXPECT_DOUBLE_EQ(rows[1].frame.y, rows[0].frame.maxY() + gap(spacing));
        const TextRun footer = runsOf(scene, "Updated Mar 4 10:00").at(0);
        EXPECT_DOUBLE_EQ(footer.frame.maxY(), 376);
    }
}

TEST(UpNextWidgetView, RowOpensTheEventOrTheWebDayView)
{
    AgendaEvent linked = timed("linked", 11, 0, 12, 0);
    linked.url = "https://calendar.example/event/1";
    const AgendaSnapshot snapshot = agenda({linked, timed("plain", 12, 0, 13, 0)});
    const auto rows = contentLinks(drawUpNext(snapshot, {344, 376}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].url, "https://calendar.example/event/1");
    // A row without its own event URL opens the snapshot's web day view for the rendered day.
    EXPECT_EQ(rows[1].url, snapshot.calendarURL(tenAM));
    EXPECT_NE(rows[1].url.find("authuser="), std::string::npos);
}

// ---- Header, empty states, privacy ----

TEST(UpNextWidgetView, HeaderNamesTheDayInTheSnapshotsZone)
{
    // 23:30 in Berlin is already Thursday in Tokyo.
    AgendaSnapshot tokyo = agenda({});
    tokyo.timeZoneID = "Asia/Tokyo";
    // The instant is 23:30 in Berlin on 4 March, but the header date follows the snapshot's zone,
    // so it reads Thursday 5 March.
    const Scene scene = drawUpNext(tokyo, {344, 344}, options(), at(4, 23, 30));
    EXPECT_EQ(runsOf(scene, "Thu, Mar 5").size(), 1u);
    EXPECT_EQ(runsOf(scene, "UP NEXT").size(), 1u);
}

TEST(UpNextWidgetView, EmptyViewTakesThePlaceOfRowsWhenNothingIsLeftOrNotConnected)
{
    AgendaSnapshot disconnected = agenda({timed("a", 11, 0, 12, 0)});
    disconnected.connected = false;
    // The empty view replaces rows when no event remains or the snapshot is disconnected. A
    // disconnected snapshot hides even an event that would otherwise be listed.
    const struct {
        AgendaSnapshot snapshot;
        std::string title;
    } cases[] = {
        {agenda({}), "All clear"},
        {agenda({timed("over", 8, 0, 9, 0)}), "All clear"},
        {disconnected, "Connect your calendar"},
    };
    for (const auto& c : cases) {
        const Scene scene = drawUpNext(c.snapshot, {344, 344});
        EXPECT_EQ(runsOf(scene, c.title).size(), 1u) << c.title;
        EXPECT_TRUE(contentLinks(scene).empty());
        EXPECT_TRUE(runsOf(scene, "a").empty());
    }
}

TEST(UpNextWidgetView, WholeLayoutIsPrivacySensitive)
{
    const Scene scene = drawUpNext(agenda(many(2)), {344, 344});
    // The first privacy region must cover the whole 344 × 344 widget, not just the rows.
    ASSERT_FALSE(scene.privacySensitiveRegions.empty());
    EXPECT_EQ(scene.privacySensitiveRegions[0], (Rect{0, 0, 344, 344}));
}

TEST(UpNextWidgetView, ContentViewHandsItTheFilteredAgendaAndTheOptions)
{
    WidgetOptions opts = options(AgendaSpacing::comfortable, 2, false);
    opts.showAllDay = false;
    // Drawing through CalendarWidgetContent with the upNext style must apply the options' filters
    // before the view lists events.
    const CalendarWidgetContent content{AgendaStyle::upNext, agenda({allDay("holiday"), timed("talk", 11, 0, 12, 0)}),
                                        tenAM, true, opts};
    const Scene scene = draw(content, {344, 344});
    EXPECT_EQ(rowTitles(scene, {"holiday", "talk"}), (std::vector<std::string>{"talk"}));
    EXPECT_TRUE(runsOf(scene, "11:00").empty()); // times off
    // The content drawn this way also carries a "Sample events" label.
    EXPECT_EQ(runsOf(scene, "Sample events").size(), 1u);
}

} // namespace
