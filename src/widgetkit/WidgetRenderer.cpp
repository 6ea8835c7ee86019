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

viewkit::Color background(const viewkit::Scene& scene, const WidgetAppearance& appearance)
{
    if (appearance.renderingMode == viewkit::WidgetRenderingMode::vibrant)
        return viewkit::Color::rgb(0.13, 0.14, 0.16);
    return scene.containerBackground.value_or(defaultBackground(appearance.colorScheme));
}

QImage image(const viewkit::Scene& scene, double scale, const WidgetAppearance& appearance)
{
    return viewkit::ScenePainter::image(scene, scale, background(scene, appearance));
}

} // namespace WidgetRenderer
