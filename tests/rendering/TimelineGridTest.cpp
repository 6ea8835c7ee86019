/*
 * Draws TimelineGrid into a Scene and checks what it contains: gutter labels and hour lines,
 * shading of collapsed free time, the current-time marker, accessibility, and very small sizes.
 * Grids are built either as one column for the Berlin fixture day or as a week of columns around
 * it. They are drawn at explicit sizes, so every position can be worked out by hand from a
 * 27-point gutter and a 5-point loss in height. Shapes are told apart by fill colour, because
 * lines, separators, bands and the marker each use their own opacity of the primary colour, or
 * system red.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ChromeProbe.h"
#include "TimelineFixture.h"
#include "TimelineGrid.h"
#include "WidgetOptionsKey.h"

using namespace chrome_probe;

namespace {

// Shared by all tests. The week helper counts columns from three days before this Thursday.
const TimelineFixture fx = TimelineFixture::berlin(); // Thursday 5 March 2026

// The default date is 10:00 on the fixture day, which lies inside the default 8–21 range, so the
// marker is drawn unless a test passes another date.
TimelineGrid dayGrid(std::vector<AgendaEvent> events, HourRange range, Moment date = fx.at(10))
{
    return TimelineGrid{snapshotOf(fx, std::move(events)), {fx.day}, range, date, false};
}

TimelineGrid weekGrid(HourRange range, Moment date, bool weekends = true)
{
    std::vector<Moment> days;
    // Offsets −3 to 3 give Monday through Sunday around the Thursday. Without weekends the loop
    // stops at 1, Friday, which gives five columns.
    for (int i = -3; i <= (weekends ? 3 : 1); ++i)
        days.push_back(fx.dayAfter(i));
    return TimelineGrid{snapshotOf(fx, {}), days, range, date, true};
}

Scene drawGrid(const TimelineGrid& grid, Size size, const WidgetOptions& options = {})
{
    return draw(View(grid).environment<WidgetOptionsKey>(options), size);
}

// The texts drawn in the gutter (left of the plot), top to bottom.
std::vector<std::string> gutterTexts(const Scene& scene)
{
    auto runs = textRuns(scene);
    // Runs whose x is at or beyond the gutter width are in the plot, so only the gutter labels
    // remain.
    std::erase_if(runs, [](const TextRun& run) { return run.frame.x >= TimelineGrid::Geometry::gutter; });
    // stable_sort keeps the draw order of runs that share the same y.
    std::stable_sort(runs.begin(), runs.end(), [](const TextRun& a, const TextRun& b) { return a.frame.y < b.frame.y; });
    std::vector<std::string> result;
    for (const TextRun& run : runs)
        result.push_back(run.text);
    return result;
}

std::vector<ShapeItem> shapesFilled(const Scene& scene, const Color& color)
{
    auto all = shapes(scene);
    std::erase_if(all, [&](const ShapeItem& s) { return s.fill != color; });
    return all;
}

const Color primary = Style::primary().resolve(Environment{});
const Color red = Color::systemRed();

TEST(TimelineGrid, GeometryKeepsAPlotOfAtLeastOnePoint)
{
    // With width 300, height 200 and 7 columns: the plot is 300 − 27 = 273 wide and 200 − 5 = 195
    // high, a column is 273 / 7 = 39 wide, and column 2 starts at 27 + 2 × 39 = 105.
    const TimelineGrid::Geometry g(300, 200, 7);
    EXPECT_EQ(g.plotWidth, 273);
    EXPECT_EQ(g.plotHeight, 195);
    EXPECT_EQ(g.columnWidth, 39);
    EXPECT_EQ(g.columnX(2), 27 + 78);
    // Width 20 and height 4 would leave plots of −7 and −1 points; both are raised to 1.
    const TimelineGrid::Geometry tiny(20, 4, 1);
    EXPECT_EQ(tiny.plotWidth, 1);
    EXPECT_EQ(tiny.plotHeight, 1);
}

struct LabelCase {
    double height;
    HourRange range;
    std::vector<std::string> labels;
};

TEST(TimelineGrid, LabelsEverySecondOrThirdHourByTheHourHeight)
{
    // Over 13 hours, plot heights 195 and 295 give 15 and about 22.7 points per hour, so labels
    // are three and two hours apart. Over 24 hours, 195 gives about 8.1 points per hour, so labels
    // are three hours apart again.
    const std::vector<LabelCase> cases{
        {200, {8, 21}, {"08", "11", "14", "17", "20"}},
        {300, {8, 21}, {"08", "10", "12", "14", "16", "18", "20"}},
        {200, {0, 24}, {"00", "03", "06", "09", "12", "15", "18", "21", "24"}},
        {100, {22, 23}, {"22"}},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(gutterTexts(drawGrid(dayGrid({}, c.range), {300, c.height})), c.labels);
    }
    // The step changes at 17 points per hour: 16.99 gives 3, and exactly 17 gives 2.
    EXPECT_EQ(TimelineGrid::hourStep(16.99 * 13, {8, 21}), 3);
    EXPECT_EQ(TimelineGrid::hourStep(17 * 13, {8, 21}), 2);
    EXPECT_EQ(TimelineGrid::hourLabel(8), "08");
    EXPECT_EQ(TimelineGrid::hourLabel(24), "24");
}

TEST(TimelineGrid, DrawsLabelsAndLinesAtTheirHours)
{
    const Scene scene = drawGrid(dayGrid({}, {8, 21}), {300, 300});
    const auto runs = textRuns(scene);
    // This is the 300-point height minus the 5-point loss.
    const double plotHeight = 295;
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs[0].frame.y, 0); // raised to the top edge
    EXPECT_EQ(runs[0].font, Font::system(7, Font::Weight::medium).monospacedDigit());
    EXPECT_EQ(runs[0].color, Style::secondary().resolve(Environment{}));
    EXPECT_DOUBLE_EQ(runs[0].frame.x + runs[0].frame.width, 22); // trailing in 22 points
    // The 10:00 label sits two thirteenths down the plot, raised 4 points: 295 × 2 / 13 − 4 ≈
    // 41.4.
    EXPECT_DOUBLE_EQ(runs[1].frame.y, plotHeight * 2 / 13 - 4);

    // There is one hour line per label (08, 10, … 20), so the seventh line is at twelve
    // thirteenths of the plot.
    const auto lines = shapesFilled(scene, primary.opacityScaled(0.07));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].outline.frame, (Rect{27, 0, 273, 0.5}));
    EXPECT_DOUBLE_EQ(lines[6].outline.frame.y, plotHeight * 12 / 13);

    // A single day column draws one separator, at the gutter's edge.
    const auto separators = shapesFilled(scene, primary.opacityScaled(0.055));
    ASSERT_EQ(separators.size(), 1u);
    EXPECT_EQ(separators[0].outline.frame, (Rect{27, 0, 0.5, plotHeight}));
}

TEST(TimelineGrid, CollapsedFreeTimeIsShadedAndHidesTheLabelsInsideIt)
{
    const auto grid = dayGrid({timedEvent("a", fx.at(10), fx.at(12)), timedEvent("b", fx.at(15), fx.at(16))}, {8, 21});
    WidgetOptions collapse;
    collapse.collapseFreeTime = true;
    const TimelineTimeScale scale = grid.scale(true);
    // Free: 08:00–10:00, 12:00–15:00 and 16:00–21:00. Hours on a band's edge keep their labels.
    EXPECT_EQ(TimelineGrid::labelledHours({8, 21}, 2, scale), (std::vector<std::int64_t>{8, 10, 12, 16}));

    const Size size{300, 400};
    const Scene scene = drawGrid(grid, size, collapse);
    const std::string dots = "\u00B7\u00B7\u00B7";
    // The labels 14, 18 and 20 fall inside bands and are dropped. Each band gets one run of three
    // middle dots at its centre, so the dots interleave with the edge labels in y order.
    EXPECT_EQ(gutterTexts(scene), (std::vector<std::string>{"08", dots, "10", "12", dots, "16", dots}));
    const auto bands = shapesFilled(scene, primary.opacityScaled(0.035));
    ASSERT_EQ(bands.size(), 3u);
    const double plotHeight = 395;
    // The 12:00–15:00 band spans minutes 720 to 900. Its frame is the scale's position fraction
    // times the plot height.
    EXPECT_DOUBLE_EQ(bands[1].outline.frame.y, scale.position(720) * plotHeight);
    EXPECT_DOUBLE_EQ(bands[1].outline.frame.height, (scale.position(900) - scale.position(720)) * plotHeight);
    EXPECT_EQ(bands[1].outline.frame.x, 27);
    EXPECT_EQ(bands[1].outline.frame.width, 273);

    const auto runs = textRuns(scene);
    const TextRun& firstDots =
        *std::find_if(runs.begin(), runs.end(), [](const TextRun& r) { return r.text == "\u00B7\u00B7\u00B7"; });
    EXPECT_EQ(firstDots.font, Font::system(8, Font::Weight::bold));
    // The dots are centred on the first band and raised 4 points, like the hour labels.
    EXPECT_DOUBLE_EQ(firstDots.frame.y, bands[0].outline.frame.y + bands[0].outline.frame.height / 2 - 4);
}

TEST(TimelineGrid, OneScaleServesEveryColumn)
{
    // Monday busy in the morning, Thursday in the afternoon: nothing between is free on both.
    TimelineGrid grid = weekGrid({8, 21}, fx.at(10));
    AgendaSnapshot twoDays = *grid.snapshot;
    // Monday's times are the day's start plus seconds; that day has no clock change, so 9 × 3600
    // is 09:00.
    twoDays.events = {timedEvent("mon", fx.dayAfter(-3) + 9 * 3600, fx.dayAfter(-3) + 11 * 3600),
                      timedEvent("thu", fx.at(15), fx.at(16))};
    grid.snapshot = std::move(twoDays);
    const auto collapsed = [](const TimelineTimeScale& s) {
        std::vector<std::pair<double, double>> result;
        for (const auto& segment : s.segments)
            if (segment.collapsed)
                result.emplace_back(segment.start, segment.end);
        return result;
    };
    // 660–900 is 11:00–15:00 and 960–1260 is 16:00–21:00.
    EXPECT_EQ(collapsed(grid.scale(true)), (std::vector<std::pair<double, double>>{{660, 900}, {960, 1260}}));
}

struct NowCase {
    const char* name;
    Moment date;
    HourRange range;
    bool shown;
};

TEST(TimelineGrid, MarksTheCurrentTimeInTodaysColumnWithinTheVisibleHours)
{
    // Both ends of the range show the marker, 08:00 and 21:00 exactly, while one minute outside it
    // does not. A date on another day shows no marker at all.
    const std::vector<NowCase> cases{
        {"21:00 at the bottom", fx.at(21), {8, 21}, true},
        {"21:01", fx.at(21, 1), {8, 21}, false},
        {"07:59", fx.at(7, 59), {8, 21}, false},
        {"08:00", fx.at(8), {8, 21}, true},
        {"another day", fx.dayAfter(1) + 10 * 3600, {8, 21}, false},
    };
    for (const NowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TimelineGrid grid = dayGrid({}, c.range, c.date);
        EXPECT_EQ(grid.nowMinute(fx.day).has_value(), c.shown);
        // A shown marker is two red shapes: a line and a dot.
        EXPECT_EQ(shapesFilled(drawGrid(grid, {300, 300}), red).size(), c.shown ? 2u : 0u);
    }

    const Scene scene = drawGrid(dayGrid({}, {8, 21}, fx.at(21)), {300, 300});
    const auto marker = shapesFilled(scene, red);
    // At 21:00 the line is 1 point thick at the plot's bottom (y 295) and spans the 273-point
    // plot. The 4-point circle is centred at x 27, the gutter's edge, and y 295.5, the line's
    // centre.
    EXPECT_EQ(marker[0].outline.frame, (Rect{27, 295, 273, 1}));
    EXPECT_EQ(marker[1].outline.kind, ShapeOutline::Kind::circle);
    EXPECT_EQ(marker[1].outline.frame, (Rect{25, 293.5, 4, 4}));
}

TEST(TimelineGrid, TheWeekMarksOnlyTodaysColumnAndNoneWhenTodayIsHidden)
{
    const Scene scene = drawGrid(weekGrid({8, 21}, fx.at(10)), {300, 300});
    const auto marker = shapesFilled(scene, red);
    ASSERT_EQ(marker.size(), 2u);
    EXPECT_EQ(marker[0].outline.frame.x, 27 + 3 * 39); // Thursday, the fourth column
    EXPECT_EQ(marker[0].outline.frame.width, 39);
    // A week draws one separator per column, seven in all.
    EXPECT_EQ(shapesFilled(scene, primary.opacityScaled(0.055)).size(), 7u);

    const Moment saturday = fx.dayAfter(2) + 10 * 3600;
    // Without weekends the five columns end on Friday, so a date on Saturday draws no marker.
    EXPECT_TRUE(shapesFilled(drawGrid(weekGrid({8, 21}, saturday, false), {300, 300}), red).empty());
}

TEST(TimelineGrid, IsOneAccessibilityContainerNamedForItsTimeline)
{
    const Scene day = drawGrid(dayGrid({}, {8, 21}), {300, 300});
    const Scene week = drawGrid(weekGrid({8, 21}, fx.at(10)), {300, 300});
    // Each grid exposes exactly one label, and its wording depends on day or week.
    EXPECT_EQ(accessibilityLabels(day), (std::vector<std::string>{"Full day calendar timeline"}));
    EXPECT_EQ(accessibilityLabels(week), (std::vector<std::string>{"Full week calendar timeline"}));
    ASSERT_FALSE(week.accessibility.empty());
    // The container's frame is the whole drawn size.
    EXPECT_TRUE(std::any_of(week.accessibility.begin(), week.accessibility.end(), [](const AccessibilityItem& item) {
        return item.kind == AccessibilityItem::Kind::container && item.frame == Rect{0, 0, 300, 300};
    }));
}

TEST(TimelineGrid, TinySizesDrawNothingNegative)
{
    // These sizes are below, exactly at, and one point above the 27-point gutter and 5-point
    // height loss, where the plot sizes get clamped.
    for (const Size size : {Size{10, 3}, Size{27, 5}, Size{28, 6}}) {
        SCOPED_TRACE(size.width);
        const Scene scene = drawGrid(weekGrid({8, 21}, fx.at(10)), size);
        for (const ShapeItem& s : shapes(scene)) {
            EXPECT_GE(s.outline.frame.width, 0);
            EXPECT_GE(s.outline.frame.height, 0);
        }
    }
}

} // namespace
