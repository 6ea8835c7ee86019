#include "ZentileView.h"

#include "AgendaLinks.h"
#include "CalendarWidgetContent.h"

using viewkit::ColorScheme;
using viewkit::Environment;
using viewkit::View;
using viewkit::WidgetRenderingMode;

View ZentileView::body(const Environment& environment) const
{
    const AgendaAppearance appearance = entry.design.options.appearance;
    const View content = CalendarWidgetContent{entry.design.style, entry.snapshot, entry.date, entry.sample,
                                               entry.design.options, entry.layouts};
    return content
        .environment(&Environment::colorScheme,
                     contentColorScheme(environment.widgetRenderingMode, appearance, environment.colorScheme))
        .containerBackground(containerColor(backgroundColorScheme(appearance, environment.colorScheme)))
        .widgetURL(widgetURL(environment.widgetFamily));
}

ColorScheme ZentileView::contentColorScheme(WidgetRenderingMode mode, AgendaAppearance appearance,
                                            ColorScheme environment)
{
    if (mode == WidgetRenderingMode::vibrant)
        return ColorScheme::dark;
    return backgroundColorScheme(appearance, environment);
}

ColorScheme ZentileView::backgroundColorScheme(AgendaAppearance appearance, ColorScheme environment)
{
    switch (appearance) {
    case AgendaAppearance::light:
        return ColorScheme::light;
    case AgendaAppearance::dark:
        return ColorScheme::dark;
    case AgendaAppearance::system:
        break;
    }
    return environment;
}

viewkit::Color ZentileView::containerColor(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? viewkit::Color::rgb(0.065, 0.085, 0.13)
                                       : viewkit::Color::rgb(0.985, 0.987, 0.995);
}

std::string ZentileView::widgetURL(viewkit::WidgetFamily family)
{
    return family == viewkit::WidgetFamily::systemSmall ? AgendaLinks::refresh() : AgendaLinks::app();
}
