#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The system symbols of the view kit (clock, calendar, checkmark.circle.fill…) as icons of
// Qt controls, so that the controls and the drawn content show the same symbols. A symbol
// not drawn by the view kit gives an empty icon.
namespace SymbolIcon {

// `name` drawn `points` × `points` in `color`, with strokes of the weight of a font of
// that size (`bold` for the heavier stroke of semibold text), sharp at `devicePixelRatio`.
// Each is drawn once and then kept (main thread only).
QPixmap pixmap(const QString& name, double points, const QColor& color, bool bold = false,
               double devicePixelRatio = 2);

// The icon at 1× and 2×, for buttons, menus and list rows.
QIcon icon(const QString& name, double points, const QColor& color, bool bold = false);

} // namespace SymbolIcon
