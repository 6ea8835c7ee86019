#include <gtest/gtest.h>

#include "BusyAgenda.h"
#include "Calendar.h"
#include "FixedTextMeasurer.h"
#include "Render.h"
#include "SceneJson.h"
#include "VelotideWidget.h"
#include "WidgetFamilies.h"
#include "WidgetPreferences.h"
#include "ZentileView.h"

using viewkit::Color;
using viewkit::ColorScheme;
using viewkit::WidgetFamily;
using viewkit::WidgetRenderingMode;

namespace {

const Color darkContainer = Color::rgb(0.065, 0.085, 0.13);
const Color lightContainer = Color::rgb(0.985, 0.987, 0.995);

viewkit::Scene rendered(AgendaAppearance appearance, WidgetRenderingMode mode, ColorScheme scheme, WidgetFamily family)
{
    AgendaEntry entry{Moment::now(), std::make_shared<const AgendaSnapshot>(AgendaSnapshot::sample(Moment::now())), true, WidgetPreferences::fallbackDesign()};
    entry.design.options.appearance = appearance;
    viewkit::Environment environment;
    environment.widgetRenderingMode = mode;
    environment.colorScheme = scheme;
    environment.widgetFamily = family;
    return viewkit::render(ZentileView{entry}, WidgetFamilies::size(family), viewkit::FixedTextMeasurer(), environment);
}

TEST(ZentileView, ContentAndBackgroundSchemes)
{
    using A = AgendaAppearance;
    using M = WidgetRenderingMode;
    using S = ColorScheme;
    struct Case {
        const char* why;
        M mode;
        A appearance;
        S environment;
        S content;
        Color background;
    } cases[] = {
        {"vibrant is always dark content", M::vibrant, A::light, S::light, S::dark, lightContainer},
        {"vibrant, system, dark desktop", M::vibrant, A::system, S::dark, S::dark, darkContainer},
        {"full colour follows the system scheme", M::fullColor, A::system, S::dark, S::dark, darkContainer},
        {"full colour, system, light desktop", M::fullColor, A::system, S::light, S::light, lightContainer},
        {"accented with a light design", M::accented, A::light, S::dark, S::light, lightContainer},
        {"full colour with a dark design", M::fullColor, A::dark, S::light, S::dark, darkContainer},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZentileView::contentColorScheme(c.mode, c.appearance, c.environment), c.content) << c.why;
        const auto scene = rendered(c.appearance, c.mode, c.environment, WidgetFamily::systemLarge);
        EXPECT_EQ(scene.containerBackground, c.background) << c.why;
    }
}

TEST(ZentileView, SmallWidgetsRefreshAndLargerOnesOpenTheApp)
{
    for (const auto family : WidgetFamilies::all()) {
        const auto scene = rendered(AgendaAppearance::system, WidgetRenderingMode::fullColor, ColorScheme::light, family);
        const char* expected = family == WidgetFamily::systemSmall ? "velotide://refresh" : "velotide://open";
        EXPECT_EQ(scene.widgetURL, expected) << WidgetFamilies::name(family);
    }
}

TEST(ZentileView, TheEntriesOfATimelineDrawWhatEachDrawsAlone)
{
    // Entries that share one memo of their layouts, drawn in turn at other instants, days,
    // weeks, zones, designs, sizes and looks, each against the same entry drawn alone.
    const Moment wednesday = Calendar::inZone("Europe/Berlin").date(2026, 3, 4, 10, 30);
    const auto berlin = std::make_shared<const AgendaSnapshot>(testing_support::busyAgenda(wednesday));
    AgendaSnapshot elsewhere = *berlin;
    elsewhere.timeZoneID = "America/New_York";
    const auto newYork = std::make_shared<const AgendaSnapshot>(std::move(elsewhere));

    WidgetDesign week{"w", "Week", AgendaStyle::weekTimeline, {}};
    WidgetDesign grouped = week;
    grouped.options.overlap = AgendaOverlap::grouped;
    grouped.options.collapseFreeTime = true;
    grouped.options.spacing = AgendaSpacing::spacious;
    WidgetDesign day = week;
    day.style = AgendaStyle::dayTimeline;
    WidgetDesign weekAgenda = grouped;
    weekAgenda.style = AgendaStyle::weekAgenda;
    WidgetDesign overview = week;
    overview.style = AgendaStyle::weekOverview;
    viewkit::Environment dark;
    dark.colorScheme = ColorScheme::dark;
    dark.widgetRenderingMode = WidgetRenderingMode::vibrant;

    // Instants in the order a timeline shows them: either side of the end of Wednesday's
    // first event (which a week agenda cell lists), later that morning, the next day, then
    // the days before and a week after.
    const double firstEnd = berlin->dayEventsInPlace(wednesday).front()->end - wednesday;
    const double instants[] = {firstEnd - 60, firstEnd + 60, 0, 900, 7200, 86400, -86400, 7 * 86400};

    const auto memo = std::make_shared<viewkit::SceneMemo>(16);
    const viewkit::FixedTextMeasurer measurer;
    int drawn = 0;
    for (const auto& agenda : {berlin, newYork})
        for (const WidgetDesign& design : {week, grouped, day, weekAgenda, overview})
            for (const auto family : {WidgetFamily::systemExtraLarge, WidgetFamily::systemLarge})
                for (viewkit::Environment environment : {viewkit::Environment{}, dark})
                    for (const double later : instants) {
                        environment.widgetFamily = family;
                        const AgendaEntry entry{wednesday + later, agenda, false, design, memo};
                        AgendaEntry alone = entry;
                        alone.layouts = nullptr;
                        const auto size = WidgetFamilies::size(family);
                        const auto shared = viewkit::render(ZentileView{entry}, size, measurer, environment);
                        const auto expected = viewkit::render(ZentileView{alone}, size, measurer, environment);
                        ASSERT_EQ(viewkit::sceneJson(shared), viewkit::sceneJson(expected)) << drawn;
                        ASSERT_TRUE(shared.items == expected.items) << drawn; // exactly, unrounded
                        ++drawn;
                    }
    EXPECT_LE(memo->count(), 16u);
}

TEST(VelotideWidget, KindTextsAndFamilies)
{
    const Widget& widget = VelotideWidget::body();
    EXPECT_EQ(widget.kind(), "Quendle");
    EXPECT_EQ(widget.displayName(), "Velotide");
    EXPECT_EQ(widget.description(),
              "Choose a saved design for your day or week. Change its layout, spacing and colors in Velotide.");
    EXPECT_EQ(widget.supportedFamilies(),
              (std::vector{WidgetFamily::systemSmall, WidgetFamily::systemMedium, WidgetFamily::systemLarge,
                           WidgetFamily::systemExtraLarge, WidgetFamily::systemExtraLargePortrait}));
}

} // namespace
