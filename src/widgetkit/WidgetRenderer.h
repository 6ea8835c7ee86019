#pragma once

#include <QImage>

#include "Scene.h"
#include "TextMeasurer.h"
#include "View.h"
#include "WidgetAppearance.h"

// Draws a widget's view the way the host shows it: at its family's size, the content
// inset by the family margin, in the host's colour scheme and rendering mode.
namespace WidgetRenderer {

viewkit::Environment environment(viewkit::WidgetFamily family, const WidgetAppearance& appearance);

viewkit::Scene scene(const viewkit::View& view, viewkit::WidgetFamily family, const WidgetAppearance& appearance,
                     const viewkit::TextMeasurer& measurer);

// The container fill when the widget sets none: white, or a dark grey in the dark scheme.
viewkit::Color defaultBackground(viewkit::ColorScheme scheme);

// What the widget is drawn over. In the vibrant mode the desktop shows widgets on a dark,
// muted backdrop of its own in place of their container background (their content is then
// drawn light on dark); otherwise the widget's container background, or the default one.
viewkit::Color background(const viewkit::Scene& scene, const WidgetAppearance& appearance);

// The scene over its background, at `scale` pixels per point.
QImage image(const viewkit::Scene& scene, double scale, const WidgetAppearance& appearance);

} // namespace WidgetRenderer
