#include <gtest/gtest.h>

#include "AgendaDateBadge.h"
#include "AgendaEmptyView.h"
#include "ChromeProbe.h"
#include "RefreshWidgetLink.h"
#include "Stack.h"
#include "TestSupport.h"
#include "ZentileFooter.h"
#include "ZentileHeader.h"

using namespace chrome_probe;
using testing_support::local;

namespace {

constexpr const char* zone = "Europe/Berlin";

Moment at(int day, int hour, int minute = 0)
{
    return local(zone, 2026, 3, day, hour, minute);
}

// A connected Google snapshot fetched on Thursday 5 March 14:07, covering 2 to 16 March.
AgendaSnapshot fetched()
{
    AgendaSnapshot s;
    s.timeZoneID = zone;
    s.connected = true;
    s.source = "google";
    s.fetchedAt = at(5, 14, 7);
    s.coverageStart = at(2, 0);
    s.coverageEnd = at(16, 0);
    return s;
}

AgendaSnapshot disconnected()
{
    AgendaSnapshot s = AgendaSnapshot::disconnected();
    s.timeZoneID = zone;
    return s;
}

Color secondaryLight()
{
    return Style::secondary().resolve(Environment{});
}

// ---- Header and refresh control ----

TEST(ZentileHeader, UpperCasesTheTitleOverTheSubtitleWithTheRefreshLinkTrailing)
{
    const Scene scene = draw(ZentileHeader{"Up Next", "Thu, Mar 5"}, {344, 29});
    const auto runs = textRuns(scene);
    ASSERT_EQ(texts(scene), (std::vector<std::string>{"UP NEXT", "Thu, Mar 5"}));
    EXPECT_EQ(runs[0].font, Font::system(10, Font::Weight::bold, Font::Design::rounded));
    EXPECT_EQ(runs[0].tracking, 1.3);
    EXPECT_EQ(runs[0].color, Color::black());
    EXPECT_EQ(runs[1].font, Font::system(10, Font::Weight::medium));
    EXPECT_EQ(runs[1].color, secondaryLight());
    // Leading-aligned, 2 apart, the pair centred in the 29-point row.
    EXPECT_EQ(runs[0].frame.x, 0);
    EXPECT_EQ(runs[1].frame.x, 0);
    EXPECT_DOUBLE_EQ(runs[1].frame.y - (runs[0].frame.y + runs[0].frame.height), 2);
    EXPECT_DOUBLE_EQ(runs[0].frame.y + (runs[1].frame.y + runs[1].frame.height), 29);

    ASSERT_EQ(scene.links.size(), 1u);
    EXPECT_EQ(scene.links[0].url, "velotide://refresh");
    EXPECT_EQ(scene.links[0].frame, (Rect{344 - 27, 1, 27, 27}));
    EXPECT_TRUE(drawsSymbol(scene, "arrow.clockwise"));
    ASSERT_EQ(scene.tooltips.size(), 1u);
    EXPECT_EQ(scene.tooltips[0].text, "Refresh Google Calendar in Velotide");
    EXPECT_EQ(accessibilityLabels(scene), (std::vector<std::string>{"Refresh calendar"}));
}

TEST(ZentileHeader, IsTwentyNinePointsHighAndTakesTheWidth)
{
    const Size size = measure(ZentileHeader{"Up Next", "Thu, Mar 5"}, ProposedSize{300.0, 200.0},
                              FixedTextMeasurer{});
    EXPECT_EQ(size, (Size{300, 29}));
}

TEST(ZentileHeader, UpperCasingIsLocaleIndependentAndTheSubtitleStaysAsGiven)
{
    ScopedDefaultLocale turkish("tr_TR");
    const Scene scene = draw(ZentileHeader{"Today’s List", "Monday, Mar 2 · 5 events"}, {344, 29});
    EXPECT_EQ(texts(scene), (std::vector<std::string>{"TODAY’S LIST", "Monday, Mar 2 · 5 events"}));
}

TEST(ZentileHeader, KeepsTitleAndSubtitleToOneLine)
{
    const Scene scene = draw(ZentileHeader{"Week", std::string(80, 'x')}, {200, 29});
    const auto runs = textRuns(scene);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[1].text.ends_with("…"));
    // The refresh control keeps its place.
    ASSERT_EQ(scene.links.size(), 1u);
    EXPECT_EQ(scene.links[0].frame.width, 27);
    EXPECT_LE(runs[1].frame.x + runs[1].frame.width, 200 - 27 - 2);
}

TEST(RefreshWidgetLink, IsARoundControlInThePrimaryStyle)
{
    Environment dark;
    dark.colorScheme = ColorScheme::dark;
    const Scene scene = draw(RefreshWidgetLink(), {27, 27}, dark);
    const auto circles = shapes(scene);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].outline, (ShapeOutline{ShapeOutline::Kind::circle, {0, 0, 27, 27}, 13.5}));
    EXPECT_EQ(circles[0].fill, Color::gray(1, 0.07));
    EXPECT_EQ(circles[1].stroke, Color::gray(1, 0.1));
    EXPECT_EQ(circles[1].lineWidth, 0.5);
    EXPECT_EQ(linkURLs(scene), (std::vector<std::string>{"velotide://refresh"}));
    EXPECT_TRUE(drawsSymbol(scene, "arrow.clockwise"));
}

// ---- Footer ----

TEST(ZentileFooter, SampleWeekReadsSampleEventsWithoutAMark)
{
    const AgendaSnapshot sample = AgendaSnapshot::sample(at(5, 13, 40));
    for (const Moment date : {at(5, 13, 40), at(5, 18, 0)}) {
        const ZentileFooter footer{sample, date, true};
        EXPECT_EQ(footer.label(), "Sample events");
        EXPECT_FALSE(footer.showsAttentionMark());
        const Scene scene = draw(footer, {300, 12});
        EXPECT_EQ(texts(scene), (std::vector<std::string>{"Sample events"}));
        EXPECT_EQ(pathCount(scene), 0u);
    }
}

TEST(ZentileFooter, DisconnectedReadsGoogleCalendarWithTheMark)
{
    const ZentileFooter footer{disconnected(), at(5, 15), false};
    EXPECT_EQ(footer.label(), "Google Calendar");
    EXPECT_TRUE(footer.showsAttentionMark());
    const Scene scene = draw(footer, {300, 12});
    EXPECT_EQ(texts(scene), (std::vector<std::string>{"Google Calendar"}));
    EXPECT_TRUE(drawsSymbol(scene, "exclamationmark.circle"));
    EXPECT_EQ(accessibilityLabels(scene), (std::vector<std::string>{"Calendar needs attention in Velotide"}));
}

TEST(ZentileFooter, FreshDataReadsUpdatedInTheSnapshotsZone)
{
    ScopedDefaultLocale english("en_US");
    const ZentileFooter footer{fetched(), at(5, 15), false};
    EXPECT_EQ(footer.label(), "Updated Mar 5 14:07");
    EXPECT_FALSE(footer.showsAttentionMark());
    const Scene scene = draw(footer, {300, 12});
    const auto runs = textRuns(scene);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "Updated Mar 5 14:07");
    EXPECT_EQ(runs[0].font, Font::system(8, Font::Weight::medium));
    EXPECT_EQ(runs[0].color, secondaryLight());
    EXPECT_EQ(runs[0].frame.x, 0);
    EXPECT_EQ(pathCount(scene), 0u);
    EXPECT_TRUE(scene.links.empty());

    // The fetch time is shown in the snapshot's zone, not the process's.
    AgendaSnapshot tokyo = fetched();
    tokyo.timeZoneID = "Asia/Tokyo";
    EXPECT_EQ((ZentileFooter{tokyo, at(5, 15), false}.label()), "Updated Mar 5 22:07");
}

TEST(ZentileFooter, MarksStaleDataAndAStatusLine)
{
    ScopedDefaultLocale english("en_US");
    // Google data stays fresh for 26 hours.
    EXPECT_FALSE((ZentileFooter{fetched(), at(6, 16, 7), false}.showsAttentionMark()));
    EXPECT_TRUE((ZentileFooter{fetched(), at(6, 16, 8), false}.showsAttentionMark()));

    AgendaSnapshot withStatus = fetched();
    withStatus.status = "Google Calendar could not be reached.";
    const ZentileFooter footer{withStatus, at(5, 15), false};
    EXPECT_EQ(footer.label(), "Updated Mar 5 14:07");
    EXPECT_TRUE(footer.showsAttentionMark());
    const Scene scene = draw(footer, {300, 12});
    EXPECT_TRUE(drawsSymbol(scene, "exclamationmark.circle"));

    // The mark sits at the trailing edge, in the footer's font and style.
    const auto paths = std::get<PathItem>(scene.items.back());
    EXPECT_EQ(paths.stroke.value_or(paths.fill.value_or(Color::clear())), secondaryLight());
    ASSERT_EQ(scene.accessibility.size(), 1u);
    EXPECT_DOUBLE_EQ(scene.accessibility[0].frame.x + scene.accessibility[0].frame.width, 300);

    // A sample flag hides the mark whatever the data.
    EXPECT_FALSE((ZentileFooter{withStatus, at(9, 15), true}.showsAttentionMark()));
}

TEST(ZentileFooter, NoFetchTimeWhileConnectedStillMarks)
{
    AgendaSnapshot s = fetched();
    s.fetchedAt.reset();
    const ZentileFooter footer{s, at(5, 15), false};
    EXPECT_EQ(footer.label(), "Google Calendar");
    EXPECT_TRUE(footer.showsAttentionMark());
}

// ---- Empty view ----

TEST(AgendaEmptyView, SampleWeekIsAllClearForFifteenMinutesThenAsksForARefresh)
{
    const AgendaSnapshot sample = AgendaSnapshot::sample(at(5, 13, 40));
    EXPECT_EQ((AgendaEmptyView{sample, at(5, 13, 40)}.state()), AgendaEmptyView::State::allClear);
    EXPECT_EQ((AgendaEmptyView{sample, at(5, 13, 55)}.state()), AgendaEmptyView::State::allClear);
    EXPECT_EQ((AgendaEmptyView{sample, at(5, 13, 55) + 1}.state()), AgendaEmptyView::State::refresh);
    // The footer beside it still reads Sample events without a mark.
    const ZentileFooter footer{sample, at(5, 13, 55) + 1, true};
    EXPECT_EQ(footer.label(), "Sample events");
    EXPECT_FALSE(footer.showsAttentionMark());
}

TEST(AgendaEmptyView, DisconnectedAsksToConnect)
{
    const AgendaEmptyView view{disconnected(), at(5, 15)};
    EXPECT_EQ(view.state(), AgendaEmptyView::State::connect);
    const Scene scene = draw(view, {300, 120});
    EXPECT_EQ(texts(scene),
              (std::vector<std::string>{"Connect your calendar", "Open Velotide to load your Google Calendar."}));
    EXPECT_TRUE(drawsSymbol(scene, "calendar.badge.exclamationmark"));
    EXPECT_FALSE(drawsSymbol(scene, "sun.horizon"));
    EXPECT_TRUE(scene.links.empty());

    // Not connected wins over anything else, even fresh covering data.
    AgendaSnapshot notConnected = fetched();
    notConnected.connected = false;
    EXPECT_EQ((AgendaEmptyView{notConnected, at(5, 15)}.state()), AgendaEmptyView::State::connect);
}

TEST(AgendaEmptyView, StatusLineAsksForARefresh)
{
    AgendaSnapshot s = fetched();
    s.status = "Google Calendar could not be reached.";
    const Scene scene = draw(AgendaEmptyView{s, at(5, 15)}, {300, 120});
    EXPECT_EQ(texts(scene),
              (std::vector<std::string>{"Refresh your calendar", "Open Velotide to update your saved events."}));
    EXPECT_TRUE(drawsSymbol(scene, "calendar.badge.exclamationmark"));
}

TEST(AgendaEmptyView, OutsideTheCoverageAsksForARefreshWhileTheFooterStaysCalm)
{
    // Fresh, empty status, but the window ends before the day being rendered.
    AgendaSnapshot s = fetched();
    s.coverageEnd = at(5, 0);
    EXPECT_FALSE(s.covers(at(5, 15)));
    EXPECT_EQ((AgendaEmptyView{s, at(5, 15)}.state()), AgendaEmptyView::State::refresh);
    EXPECT_FALSE((ZentileFooter{s, at(5, 15), false}.showsAttentionMark()));
    // Inside the window the same data is all clear.
    EXPECT_EQ((AgendaEmptyView{fetched(), at(5, 15)}.state()), AgendaEmptyView::State::allClear);
}

TEST(AgendaEmptyView, HealthyDataIsAllClear)
{
    const AgendaEmptyView view{fetched(), at(5, 15)};
    EXPECT_EQ(view.state(), AgendaEmptyView::State::allClear);
    const Scene scene = draw(view, {300, 120});
    const auto runs = textRuns(scene);
    ASSERT_EQ(texts(scene), (std::vector<std::string>{"All clear", "No events in this view."}));
    EXPECT_TRUE(drawsSymbol(scene, "sun.horizon"));
    EXPECT_EQ(runs[0].font, Font::system(18, Font::Weight::semibold, Font::Design::rounded));
    EXPECT_EQ(runs[0].color, Color::black());
    EXPECT_EQ(runs[1].font, Font::caption());
    EXPECT_EQ(runs[1].color, secondaryLight());
    // Stale data is not healthy.
    EXPECT_EQ((AgendaEmptyView{fetched(), at(6, 16, 8)}.state()), AgendaEmptyView::State::refresh);
}

TEST(AgendaEmptyView, FillsItsSpaceWithTheStackLeadingAndVerticallyCentred)
{
    const AgendaEmptyView view{fetched(), at(5, 15)};
    EXPECT_EQ(measure(view, ProposedSize{300.0, 120.0}, FixedTextMeasurer{}), (Size{300, 120}));
    const Scene scene = draw(view, {300, 120});
    const auto runs = textRuns(scene);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].frame.x, 0);
    EXPECT_EQ(runs[1].frame.x, 0);
    // Symbol line (26 × 1.2), title (18 × 1.2), text (10 × 1.2), 7 apart: 81.2 high.
    const double stackHeight = 26 * 1.2 + 7 + 18 * 1.2 + 7 + 10 * 1.2;
    const double top = (120 - stackHeight) / 2;
    EXPECT_NEAR(runs[0].frame.y, top + 26 * 1.2 + 7, 1e-9);
    EXPECT_NEAR(runs[1].frame.y + runs[1].frame.height, top + stackHeight, 1e-9);
}

// ---- Date badge ----

TEST(AgendaDateBadge, ColoursByTodayThenVibrantThenAccented)
{
    using Mode = WidgetRenderingMode;
    const auto plain = AgendaDateBadge::colors(false, Mode::vibrant);
    EXPECT_EQ(plain.circle, Style(Color::clear()));
    EXPECT_EQ(plain.number, Style::primary());
    EXPECT_EQ(AgendaDateBadge::colors(false, Mode::fullColor).number, Style::primary());
    EXPECT_EQ(AgendaDateBadge::colors(true, Mode::vibrant).circle, Style(Color::gray(0.24)));
    EXPECT_EQ(AgendaDateBadge::colors(true, Mode::vibrant).number, Style(Color::white()));
    EXPECT_EQ(AgendaDateBadge::colors(true, Mode::accented).circle, Style::primary().opacity(0.15));
    EXPECT_EQ(AgendaDateBadge::colors(true, Mode::accented).number, Style::primary());
    EXPECT_EQ(AgendaDateBadge::colors(true, Mode::fullColor).circle, Style(Color::systemBlue()));
    EXPECT_EQ(AgendaDateBadge::colors(true, Mode::fullColor).number, Style(Color::white()));
}

TEST(AgendaDateBadge, TodayIsANumberOnACircleInscribedInItsFrame)
{
    const AgendaDateBadge badge{.text = "6", .today = true, .fontSize = 12, .width = 24, .height = 20};
    const Scene scene = draw(badge, {24, 20});
    const auto circles = shapes(scene);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].outline, (ShapeOutline{ShapeOutline::Kind::circle, {2, 0, 20, 20}, 10}));
    EXPECT_EQ(circles[0].fill, Color::systemBlue());
    const auto runs = textRuns(scene);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "6");
    EXPECT_EQ(runs[0].color, Color::white());
    EXPECT_EQ(runs[0].font, Font::system(12, Font::Weight::semibold, Font::Design::rounded));
    // Centred in the frame.
    EXPECT_NEAR(runs[0].frame.x + runs[0].frame.width / 2, 12, 1e-9);
    EXPECT_NEAR(runs[0].frame.y + runs[0].frame.height / 2, 10, 1e-9);
}

TEST(AgendaDateBadge, FollowsTheRenderingModeFromTheEnvironment)
{
    const AgendaDateBadge badge{.text = "6", .today = true, .fontSize = 11, .width = 20, .height = 20};
    Environment accented;
    accented.widgetRenderingMode = WidgetRenderingMode::accented;
    Scene scene = draw(badge, {20, 20}, accented);
    EXPECT_EQ(shapes(scene).at(0).fill, Color::gray(0, 0.15));
    EXPECT_EQ(textRuns(scene).at(0).color, Color::black());

    Environment vibrant;
    vibrant.widgetRenderingMode = WidgetRenderingMode::vibrant;
    scene = draw(badge, {20, 20}, vibrant);
    EXPECT_EQ(shapes(scene).at(0).fill, Color::gray(0.24));
    EXPECT_EQ(textRuns(scene).at(0).color, Color::white());
}

TEST(AgendaDateBadge, AnotherDayShowsNoCircle)
{
    Environment dark;
    dark.colorScheme = ColorScheme::dark;
    const Scene scene = draw(AgendaDateBadge{.text = "12", .today = false, .fontSize = 11, .width = 20, .height = 20},
                             {20, 20}, dark);
    EXPECT_TRUE(shapes(scene).empty());
    EXPECT_EQ(textRuns(scene).at(0).color, Color::white());
}

// ---- Together ----

TEST(WidgetChrome, HeaderEmptyViewAndFooterStackInAWidget)
{
    ScopedDefaultLocale english("en_US");
    const AgendaSnapshot s = fetched();
    const Moment date = at(5, 15);
    const View widget = VStack({.alignment = HorizontalAlignment::leading, .spacing = 8},
                               {ZentileHeader{"Up Next", "Thu, Mar 5"}, AgendaEmptyView{s, date},
                                ZentileFooter{s, date, false}})
                            .padding(14);
    const Scene scene = draw(widget, {344, 164});
    EXPECT_EQ(texts(scene), (std::vector<std::string>{"UP NEXT", "Thu, Mar 5", "All clear", "No events in this view.",
                                                     "Updated Mar 5 14:07"}));
    EXPECT_EQ(linkURLs(scene), (std::vector<std::string>{"velotide://refresh"}));
    const auto runs = textRuns(scene);
    // The footer ends at the bottom padding.
    EXPECT_NEAR(runs.back().frame.y + runs.back().frame.height, 164 - 14, 1e-9);
}

} // namespace
