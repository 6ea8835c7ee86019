#pragma once

#include <QFont>

class QWidget;

// The text styles of the application's screens, in points of the screen (one point is
// one logical pixel, as in the drawn widget content), in the face the widget content is
// drawn in. The sizes are the desktop platform's text styles.
namespace ScreenFonts {

// The system face at `points`, of `weight`.
QFont system(double points, QFont::Weight weight = QFont::Normal);

inline QFont largeTitle() { return system(26); } // semibold where a screen asks for it
inline QFont title2() { return system(17); }
inline QFont title3() { return system(15); }
inline QFont headline() { return system(13, QFont::DemiBold); }
inline QFont body() { return system(13); }
inline QFont callout() { return system(12); }
inline QFont caption() { return system(10); }

// Sets `font` on `widget` and returns the widget, for building forms in one expression.
template <class W>
W* with(W* widget, const QFont& font)
{
    widget->setFont(font);
    return widget;
}

} // namespace ScreenFonts
