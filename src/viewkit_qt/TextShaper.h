#pragma once

#include "Font.h"

#include <QGlyphRun>
#include <QList>

#include <cstddef>
#include <string>

namespace viewkit {

// Text shaped into positioned glyphs for painting, in the face and at the size that
// QtTextMeasurer measures (a point is a unit of the painter), with the tracking after
// every character and, for monospaced-digit fonts, digits in equal cells. Shaping is most
// of the cost of drawing text and a widget paints the same texts again and again, so the
// shaped lines are kept, a bounded number for each thread. A line is drawn only in the
// thread that asked for it: its glyphs belong to that thread's fonts.
class TextShaper {
public:
    struct Line {
        // Glyph positions are relative to the line's top-left corner.
        QList<QGlyphRun> runs;
        double ascent = 0;
        double descent = 0;
    };

    static Line shaped(const std::string& text, const Font& font, double tracking);
    // The number of shaped lines kept for this thread.
    static std::size_t linesKept();
};

} // namespace viewkit
