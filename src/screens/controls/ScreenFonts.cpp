#include "ScreenFonts.h"

#include <cmath>

#include "QtTextMeasurer.h"

namespace ScreenFonts {

QFont system(double points, QFont::Weight weight)
{
    QFont font(viewkit::QtTextMeasurer::family());
    // Pixel sizes, not point sizes: a point of the screens is a logical pixel whatever
    // the screen's dots per inch, as it is for the drawn widget content beside them.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points))));
    font.setWeight(weight);
    return font;
}

} // namespace ScreenFonts
