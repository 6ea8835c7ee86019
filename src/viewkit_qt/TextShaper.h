#pragma once

#include "Font.h"

#include <QGlyphRun>
#include <QList>

#include <string>

namespace viewkit {

// Text shaped into positioned glyphs for painting, in the face and at the size that
// QtTextMeasurer measures (a point is a unit of the painter), with the tracking after
// every character and, for monospaced-digit fonts, digits in equal cells. Shaping is most
// of the cost of drawing text and a widget paints the same texts again and again, so the
// shaped lines are kept (shared by all threads, a bounded number).
class TextShaper {
public:
    struct Line {
        // Glyph positions are relative to the line's top-left corner.
        QList<QGlyphRun> runs;
        double ascent = 0;
        double descent = 0;
    };

    static Line shaped(const std::string& text, const Font& font, double tracking);
};

} // namespace viewkit
