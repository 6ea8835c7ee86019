#pragma once

#include <QColor>
#include <QPalette>

#include "Color.h"
#include "Environment.h"

class QWidget;

// The colours the application's screens share, for the Qt controls and for the drawn
// content alike. Light or dark always follows the desktop's palette as it reaches a
// widget (its window colour); the accent is the one a screen gives its widgets with
// applyAccent, and reaches every control inside through the palette.
namespace ScreenColors {

// Dark when the palette's window colour is dark.
viewkit::ColorScheme scheme(const QPalette& palette);
bool isDark(const QPalette& palette);

// A view-kit colour as a Qt colour, and back.
QColor qColor(const viewkit::Color& color);
viewkit::Color viewColor(const QColor& color);

// The accent the palette carries (its active highlight): the one applyAccent gave the
// screen, for the plates, rings and switches of the controls.
QColor accent(const QPalette& palette);
// Gives `widget` (and what it holds) `accent` for selections, focus and links, leaving
// every other colour to the desktop's palette.
void applyAccent(QWidget* widget, const QColor& accent);

// The primary ink of the palette (its window text).
QColor primaryText(const QPalette& palette);
// Secondary text: the primary ink at half strength (55 % in the dark).
QColor secondaryText(const QPalette& palette);
// The quaternary fill (the primary ink at 10 %) at `opacity` of that: backgrounds of
// sidebars (30 %), stages (16 %) and boxes (50 %).
QColor quaternaryFill(const QPalette& palette, double opacity = 1);
// Hairlines between controls and around grouped boxes.
QColor separator(const QPalette& palette);

// The system's named colours, in the palette's light or dark variant.
QColor green(const QPalette& palette);
QColor red(const QPalette& palette);
QColor blue(const QPalette& palette);

// Cyan for drawn content, by colour scheme.
viewkit::Color cyan(viewkit::ColorScheme scheme);
// The system grey, the same in both schemes.
inline constexpr viewkit::Color systemGray = viewkit::Color::rgb(142 / 255.0, 142 / 255.0, 147 / 255.0);

// The background of a placed widget, which previews of widget content are drawn on:
// sRGB 0.065, 0.085, 0.13 in the dark and 0.985, 0.987, 0.995 in the light.
viewkit::Color widgetBackground(viewkit::ColorScheme scheme);

} // namespace ScreenColors
