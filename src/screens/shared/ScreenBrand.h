#pragma once

#include <QColor>

class QWidget;

// The brand's look in the screens: the accent every screen gives its controls.
namespace ScreenBrand {

// TamselBrand's accent, sRGB 0.13, 0.43, 0.85.
QColor accent();
// Gives `widget` (and what it holds) the brand's accent for selections, focus and links.
void applyAccent(QWidget* widget);

} // namespace ScreenBrand
