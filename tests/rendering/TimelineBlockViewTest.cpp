#include <gtest/gtest.h>

#include <algorithm>

#include "AgendaLinks.h"
#include "CalendarHexColor.h"
#include "ChromeProbe.h"
#include "TimelineDayEvents.h"
#include "TimelineEventBlock.h"
#include "TimelineFixture.h"
#include "TimelineGroupBlock.h"
#include "TestSupport.h"
#include "WidgetOptionsKey.h"

using namespace chrome_probe;

namespace {

const TimelineFixture fx = TimelineFixture::berlin(); // Thursday 5 March 2026

TimelineEventBlock block(AgendaEvent event, double width = 100, double height = 60, Moment date = fx.at(8))
{
    return TimelineEventBlock{std::move(event), date, fx.calendar, width, height, false};
}

AgendaEvent meeting(std::optional<std::string> status = std::nullopt)
{
    AgendaEvent e = timedEvent("m", fx.at(14, 30), fx.at(15, 30));
    e.title = "Design review";
    e.colorHex = "#0B8043";
    e.responseStatus = std::move(status);
    return e;
}

View withOptions(const View& view, const WidgetOptions& options)
{
    return view.environment<WidgetOptionsKey>(options);
}

Environment inMode(WidgetRenderingMode mode)
{
    Environment environment;
    environment.widgetRenderingMode = mode;
    return environment;
}

const Color green = calendarHexColor("#0B8043");
constexpr auto vibrant = WidgetRenderingMode::vibrant;
constexpr auto accented = WidgetRenderingMode::accented;
constexpr auto fullColor = WidgetRenderingMode::fullColor;

// ---- Event block: states and colours ----

TEST(TimelineEventBlock, IsPastFromItsEndAndTentativeOnlyForTheExactAnswer)
{
    EXPECT_TRUE(block(meeting(), 100, 60, fx.at(15, 30)).past());
    EXPECT_FALSE(block(meeting(), 100, 60, fx.at(15, 29)).past());
    EXPECT_TRUE(block(meeting("tentative")).tentative());
    for (const char* status : {"Tentative", "accepted", "needsAction", ""})
        EXPECT_FALSE(block(meeting(status)).tentative()) << status;
    EXPECT_FALSE(block(meeting()).tentative());
}

struct ColourCase {
    const char* name;
    std::optional<std::string> status;
    Moment date;
    double opacity;
    Style vibrantFill, accentedFill, fullFill;
    Style vibrantInk, accentedInk;
    std::optional<Style> fullInk; // the event's block text colour when absent
};

TEST(TimelineEventBlock, FillAndInkFollowTheStateAndTheRenderingMode)
{
    const Moment before = fx.at(8);
    const Moment atEnd = fx.at(15, 30);
    const Style faded = Style::primary().opacity(0.7);
    const std::vector<ColourCase> cases{
        {"past", std::nullopt, atEnd, 0.25, Style(Color::gray(0.10)), Style::primary().opacity(0.06),
         Style(green.opacityScaled(0.25)), Style(Color::gray(0.7)), Style::primary(), faded},
        {"past tentative", "tentative", atEnd, 0.25, Style(Color::gray(0.10)), Style::primary().opacity(0.06),
         Style(green.opacityScaled(0.25)), Style(Color::gray(0.7)), Style::primary(), faded},
        {"tentative", "tentative", before, 0.6, Style(Color::gray(0.16)), Style::primary().opacity(0.14),
         Style(green.opacityScaled(0.6)), Style(Color::gray(0.7)), Style::primary(), faded},
        {"accepted", "accepted", before, 1, Style(Color::gray(0.24)), Style::primary().opacity(0.14), Style(green),
         Style(Color::white()), Style::primary(), std::nullopt},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TimelineEventBlock b = block(meeting(c.status), 100, 60, c.date);
        EXPECT_EQ(b.fillOpacity(), c.opacity);
        EXPECT_EQ(b.fill(vibrant), c.vibrantFill);
        EXPECT_EQ(b.fill(accented), c.accentedFill);
        EXPECT_EQ(b.fill(fullColor), c.fullFill);
        EXPECT_EQ(b.ink(vibrant), c.vibrantInk);
        EXPECT_EQ(b.ink(accented), c.accentedInk);
        EXPECT_EQ(b.ink(fullColor), c.fullInk.value_or(Style(blockTextColor(b.event))));
    }
}

TEST(TimelineEventBlock, WithoutItsOwnColourTakesTheLabelColourAndWhiteInk)
{
    AgendaEvent e = meeting();
    e.colorHex.reset();
    e.colorID = "5";
    const TimelineEventBlock b = block(e);
    EXPECT_EQ(b.fill(fullColor), Style(eventColor(e)));
    EXPECT_EQ(b.ink(fullColor), Style(Color::white()));
}

TEST(TimelineEventBlock, DrawsItsRoundedFillAndTextsInTheModesColours)
{
    AgendaEvent e = meeting();
    e.colorHex = "#F6BF26"; // light: dark ink
    const Scene full = draw(block(e), {100, 60});
    ASSERT_FALSE(shapes(full).empty());
    EXPECT_EQ(shapes(full)[0].outline.cornerRadius, 4);
    EXPECT_EQ(shapes(full)[0].fill, calendarHexColor("#F6BF26"));
    for (const TextRun& run : textRuns(full))
        EXPECT_EQ(run.color, blockTextColor(e));

    const Scene tinted = draw(block(e), {100, 60}, inMode(vibrant));
    EXPECT_EQ(shapes(tinted)[0].fill, Color::gray(0.24));
    for (const TextRun& run : textRuns(tinted))
        EXPECT_EQ(run.color, Color::white());

    TimelineEventBlock weekBlock = block(e);
    weekBlock.week = true;
    EXPECT_EQ(shapes(draw(weekBlock, {100, 60}))[0].outline.cornerRadius, 3);
}

// ---- Event block: texts ----

TEST(TimelineEventBlock, TextsUseTheSnapshotZone)
{
    ScopedDefaultLocale english("en_US");
    const TimelineEventBlock b = block(meeting());
    EXPECT_EQ(b.timeLabel(), "14:30\u201315:30");
    EXPECT_EQ(b.accessibilityText(), "Design review, Thursday 14:30, Calendar event");
    EXPECT_EQ(b.helpText(), "Design review\n14:30\u201315:30");

    AgendaEvent labelled = meeting();
    labelled.colorLabel = "Focus";
    EXPECT_EQ(block(labelled).accessibilityText(), "Design review, Thursday 14:30, Focus");

    // Stored 08:00–09:00 UTC, shown in Berlin winter time.
    AgendaEvent utcEvent = timedEvent("u", testing_support::utc(2026, 3, 5, 8), testing_support::utc(2026, 3, 5, 9));
    EXPECT_EQ(block(utcEvent).timeLabel(), "09:00\u201310:00");
}

struct ContentCase {
    double width, height;
    bool showTimes;
    bool shown;
    int titleLines;
    bool showsTime;
};

TEST(TimelineEventBlock, ContentFitsTheBlock)
{
    WidgetOptions options;
    options.titleLines = 3;
    const std::vector<ContentCase> cases{
        {100, 10.9, true, false, 1, false}, {29, 60, true, false, 1, false}, {30, 11, true, true, 1, false},
        {30, 35, true, true, 1, false},     {30, 36, true, true, 3, false},  {66, 28, true, true, 1, true},
        {65, 28, true, true, 1, false},     {66, 27, true, true, 1, false},  {200, 200, false, true, 3, false},
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.showTimes ? " times" : ""));
        options.showTimes = c.showTimes;
        const auto fit = TimelineEventBlock::content(c.width, c.height, options);
        EXPECT_EQ(fit.shown, c.shown);
        if (c.shown) {
            EXPECT_EQ(fit.titleLines, c.titleLines);
            EXPECT_EQ(fit.showsTime, c.showsTime);
        }
    }
}

TEST(TimelineEventBlock, DrawsTitleAndTimeWithTheirFontsAndPadding)
{
    const Scene scene = draw(block(meeting(), 100, 60), {100, 60});
    const auto runs = textRuns(scene);
    ASSERT_EQ(texts(scene), (std::vector<std::string>{"Design review", "14:30\u201315:30"}));
    EXPECT_EQ(runs[0].font, Font::system(10, Font::Weight::medium));
    EXPECT_EQ(runs[1].font, Font::system(8, Font::Weight::medium).monospacedDigit());
    EXPECT_EQ(runs[0].frame.x, 4);
    EXPECT_EQ(runs[0].frame.y, 2);
    EXPECT_DOUBLE_EQ(runs[1].frame.y, runs[0].frame.y + runs[0].frame.height + 1);

    // Narrow and low: padding of an eighth of the width, none at the top.
    TimelineEventBlock small = block(meeting(), 32, 12);
    small.week = true;
    const auto smallRuns = textRuns(draw(small, {32, 12}));
    ASSERT_EQ(smallRuns.size(), 1u);
    EXPECT_EQ(smallRuns[0].font, Font::system(8, Font::Weight::medium));
    EXPECT_EQ(smallRuns[0].frame.x, 4);
    EXPECT_EQ(smallRuns[0].frame.y, 0);

    WidgetOptions noTimes;
    noTimes.showTimes = false;
    EXPECT_EQ(texts(draw(withOptions(block(meeting()), noTimes), {100, 60})),
              (std::vector<std::string>{"Design review"}));
}

TEST(TimelineEventBlock, LinksToTheEventOrItsStartDayAndDescribesItself)
{
    ScopedDefaultLocale english("en_US");
    AgendaEvent own = meeting();
    own.url = "https://example.com/event";
    const Scene linked = draw(block(own), {100, 60});
    EXPECT_EQ(linkURLs(linked), (std::vector<std::string>{"https://example.com/event"}));
    EXPECT_EQ(linked.links[0].frame, (Rect{0, 0, 100, 60}));
    ASSERT_EQ(linked.tooltips.size(), 1u);
    EXPECT_EQ(linked.tooltips[0].text, "Design review\n14:30\u201315:30");
    EXPECT_EQ(accessibilityLabels(linked), (std::vector<std::string>{"Design review, Thursday 14:30, Calendar event"}));

    // Without a link: the web day view of its start day, also from the next day's block.
    const AgendaEvent overnight = timedEvent("n", fx.at(22), fx.at(1, 30, 0, 1));
    EXPECT_EQ(linkURLs(draw(block(overnight), {100, 60})),
              (std::vector<std::string>{AgendaLinks::calendar(fx.at(22), fx.calendar)}));
    EXPECT_EQ(block(overnight).link(), AgendaLinks::calendar(fx.day, fx.calendar));
}

// ---- Group block ----

std::vector<AgendaEvent> events(int count)
{
    std::vector<AgendaEvent> result;
    for (int i = 0; i < count; ++i)
        result.push_back(timedEvent(std::to_string(i), fx.at(9), fx.at(10)));
    return result;
}

TEST(TimelineGroupBlock, ShowsAsManyRowsAsItsHeightAllows)
{
    const std::vector<std::pair<double, std::vector<std::string>>> cases{
        {10, {}},
        {20, {"3 events"}},
        {28, {"3 events", "Event 0"}},
        {40.9, {"3 events", "Event 0"}},
        {41, {"3 events", "Event 0", "Event 1"}},
        {54, {"3 events", "Event 0", "Event 1", "Event 2"}},
        {300, {"3 events", "Event 0", "Event 1", "Event 2"}},
    };
    for (const auto& [height, expected] : cases) {
        SCOPED_TRACE(height);
        EXPECT_EQ(texts(draw(TimelineGroupBlock{events(3), "https://day", height}, {100, height})), expected);
    }
    EXPECT_EQ(TimelineGroupBlock::rowCount(300, 5), 3u);
    EXPECT_EQ(TimelineGroupBlock::rowCount(300, 2), 2u);
    EXPECT_EQ(TimelineGroupBlock::rowCount(14, 5), 0u);
}

TEST(TimelineGroupBlock, IsANeutralBoxWithColouredDotsLinkingToTheDay)
{
    auto grouped = events(5);
    grouped[0].colorHex = "#D50000";
    const Scene scene = draw(TimelineGroupBlock{grouped, "https://day", 60}, {100, 60});
    EXPECT_EQ(linkURLs(scene), (std::vector<std::string>{"https://day"}));
    ASSERT_EQ(scene.tooltips.size(), 1u);
    EXPECT_EQ(scene.tooltips[0].text, "Event 0\nEvent 1\nEvent 2\nEvent 3\nEvent 4");

    const auto drawn = shapes(scene);
    ASSERT_EQ(drawn.size(), 5u); // box, three dots, border
    const Color primary = Style::primary().resolve(Environment{});
    EXPECT_EQ(drawn[0].fill, primary.opacityScaled(0.08));
    EXPECT_EQ(drawn[0].outline.cornerRadius, 4);
    EXPECT_EQ(drawn[1].fill, calendarHexColor("#D50000"));
    EXPECT_EQ(drawn[2].fill, defaultEventColor);
    EXPECT_EQ(drawn[1].outline.kind, ShapeOutline::Kind::circle);
    EXPECT_EQ(drawn[1].outline.frame.width, 4);
    EXPECT_EQ(drawn[4].stroke, primary.opacityScaled(0.12));
    EXPECT_EQ(drawn[4].lineWidth, 0.5);
    EXPECT_EQ(drawn[4].outline.cornerRadius, 3.75); // inside the edge: inset by half the line

    const auto runs = textRuns(scene);
    EXPECT_EQ(runs[0].font, Font::system(8, Font::Weight::bold));
    EXPECT_EQ(runs[0].frame.x, 3);
    EXPECT_EQ(runs[0].frame.y, 3);
    EXPECT_EQ(runs[1].font, Font::system(8));
    EXPECT_EQ(runs[1].frame.x, 3 + 4 + 3);

    // The same neutral colours in the tinted modes.
    EXPECT_EQ(shapes(draw(TimelineGroupBlock{grouped, "https://day", 60}, {100, 60}, inMode(vibrant)))[0].fill,
              primary.opacityScaled(0.08));
}

} // namespace
