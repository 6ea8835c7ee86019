#include <gtest/gtest.h>

#include "FixedTextMeasurer.h"
#include "Render.h"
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
