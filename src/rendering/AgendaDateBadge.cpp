#include "AgendaDateBadge.h"

#include "Shape.h"
#include "Text.h"

using namespace viewkit;

AgendaDateBadge::Colors AgendaDateBadge::colors(bool today, WidgetRenderingMode mode)
{
    if (!today)
        return {Style(Color::clear()), Style::primary()};
    if (mode == WidgetRenderingMode::vibrant)
        return {Style(Color::gray(0.24)), Style(Color::white())};
    if (mode == WidgetRenderingMode::accented)
        return {Style::primary().opacity(0.15), Style::primary()};
    return {Style(Color::systemBlue()), Style(Color::white())};
}

View AgendaDateBadge::body(const Environment& environment) const
{
    const Colors c = colors(today, environment.widgetRenderingMode);
    const View number = Text(text)
                            .font(Font::system(fontSize, Font::Weight::semibold, Font::Design::rounded))
                            .foregroundStyle(c.number)
                            .frame(width, height);
    // A clear circle draws nothing; leave it out of the scene.
    if (!today)
        return number;
    return number.background(Circle().fill(c.circle));
}
