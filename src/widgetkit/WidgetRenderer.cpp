#include "WidgetRenderer.h"

#include "Render.h"
#include "ScenePainter.h"
#include "WidgetFamilies.h"

namespace WidgetRenderer {

viewkit::Environment environment(viewkit::WidgetFamily family, const WidgetAppearance& appearance)
{
    viewkit::Environment env;
    env.widgetFamily = family;
    env.colorScheme = appearance.colorScheme;
    env.widgetRenderingMode = appearance.renderingMode;
    return env;
}

viewkit::Scene scene(const viewkit::View& view, viewkit::WidgetFamily family, const WidgetAppearance& appearance,
                     const viewkit::TextMeasurer& measurer)
{
    return viewkit::render(view.padding(WidgetFamilies::contentInset), WidgetFamilies::size(family), measurer,
                           environment(family, appearance));
}

viewkit::Color defaultBackground(viewkit::ColorScheme scheme)
{
    return scheme == viewkit::ColorScheme::dark ? viewkit::Color::gray(0.12) : viewkit::Color::white();
}

QImage image(const viewkit::Scene& scene, double scale, viewkit::ColorScheme scheme)
{
    return viewkit::ScenePainter::image(scene, scale, scene.containerBackground.value_or(defaultBackground(scheme)));
}

} // namespace WidgetRenderer
