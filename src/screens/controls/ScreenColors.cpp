/*
 * Derives the screens' colours from a widget's palette: dark or light is read from the lightness
 * of the window colour, and most inks are the window text at reduced alpha. applyAccent writes the
 * accent into the palette's highlight and link roles, so that accent() can read it back in any
 * child widget. The named colours choose between fixed light and dark values, and the view-kit
 * helpers convert colours or pick one by scheme.
 */
#include "ScreenColors.h"

#include <QWidget>

namespace ScreenColors {

namespace {

QColor pick(const QPalette& palette, QColor light, QColor dark)
{
    return isDark(palette) ? dark : light;
}

QColor withAlpha(QColor color, double alpha)
{
    // This multiplies the alpha instead of setting it, so an already translucent colour gets
    // fainter still: 0.8 at 0.5 gives 0.4.
    color.setAlphaF(static_cast<float>(color.alphaF() * alpha));
    return color;
}

} // namespace

bool isDark(const QPalette& palette)
{
    // A lightness below one half counts as dark, so a window of exactly 0.5 counts as light.
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

viewkit::ColorScheme scheme(const QPalette& palette)
{
    return isDark(palette) ? viewkit::ColorScheme::dark : viewkit::ColorScheme::light;
}

QColor qColor(const viewkit::Color& color)
{
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue), static_cast<float>(color.opacity));
}

viewkit::Color viewColor(const QColor& color)
{
    return viewkit::Color::rgb(color.redF(), color.greenF(), color.blueF(), color.alphaF());
}

QColor accent(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Highlight);
}

void applyAccent(QWidget* widget, const QColor& accent)
{
    QPalette palette = widget->palette();
    // The accent is too dark to read as link text on a dark window; a lighter tint is.
    const QColor link = isDark(palette) ? accent.lighter(150) : accent;
    // Only the active and inactive groups get the accent; the disabled link is set separately, at
    // half the link colour's alpha.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, accent);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, link);
    }
    palette.setColor(QPalette::Disabled, QPalette::Link, withAlpha(link, 0.5));
    widget->setPalette(palette);
}

QColor primaryText(const QPalette& palette)
{
    return palette.color(QPalette::WindowText);
}

QColor secondaryText(const QPalette& palette)
{
    return withAlpha(primaryText(palette), isDark(palette) ? 0.55 : 0.5);
}

QColor quaternaryFill(const QPalette& palette, double opacity)
{
    // With an opacity of 0.5, the fill is the text ink at 5 % of its alpha.
    return withAlpha(primaryText(palette), 0.1 * opacity);
}

QColor separator(const QPalette& palette)
{
    return withAlpha(primaryText(palette), isDark(palette) ? 0.16 : 0.12);
}

QColor green(const QPalette& palette)
{
    return pick(palette, QColor(40, 167, 69), QColor(48, 209, 88));
}

QColor red(const QPalette& palette)
{
    return pick(palette, QColor(215, 40, 32), QColor(255, 105, 97));
}

QColor blue(const QPalette& palette)
{
    return pick(palette, QColor(0, 122, 255), QColor(10, 132, 255));
}

viewkit::Color cyan(viewkit::ColorScheme scheme)
{
    return scheme == viewkit::ColorScheme::dark ? viewkit::Color::rgb(100 / 255.0, 210 / 255.0, 1.0)
                                                : viewkit::Color::rgb(0 / 255.0, 150 / 255.0, 205 / 255.0);
}

viewkit::Color widgetBackground(viewkit::ColorScheme scheme)
{
    return scheme == viewkit::ColorScheme::dark ? viewkit::Color::rgb(0.065, 0.085, 0.13)
                                                : viewkit::Color::rgb(0.985, 0.987, 0.995);
}

} // namespace ScreenColors
