/*
 * Converts the brand accent to a QColor and hands it to ScreenColors.
 */
#include "ScreenBrand.h"

#include "ScreenColors.h"
#include "TamselBrand.h"

namespace ScreenBrand {

QColor accent()
{
    return ScreenColors::qColor(TamselBrand::accent);
}

void applyAccent(QWidget* widget)
{
    ScreenColors::applyAccent(widget, accent());
}

} // namespace ScreenBrand
