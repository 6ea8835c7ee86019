#include "TextShaper.h"

#include "QtTextMeasurer.h"
#include "ShapedLines.h"
#include "TabularDigits.h"

#include <QTextLayout>

#include <utility>

namespace viewkit {

namespace {

// Glyph runs come without the font's letter spacing: move every glyph by the tracking of
// the glyphs before it, as the measurer counts it.
void spaceOut(QList<QGlyphRun>& runs, double tracking)
{
    double shift = 0;
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions) {
            position.rx() += shift;
            shift += tracking;
        }
        run.setPositions(positions);
    }
}

TextShaper::Line shape(const std::string& text, const Font& font, double tracking)
{
    QTextLayout layout(QString::fromStdString(text), QtTextMeasurer::qtFont(font, tracking, QtTextMeasurer::measuringDpi),
                       &QtTextMeasurer::measuringDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Laid out already: the line is as wide as the text.
    line.setLineWidth(1e6);
    line.setPosition({0, 0});
    layout.endLayout();
    TextShaper::Line shaped{layout.glyphRuns(), line.ascent(), line.descent()};
    if (font.monospacedDigits) {
        TabularDigits::apply(shaped.runs);
    }
    if (tracking != 0) {
        spaceOut(shaped.runs, tracking);
    }
    return shaped;
}

} // namespace

std::size_t TextShaper::linesKept()
{
    return ShapedLines::ofThisThread().size();
}

TextShaper::Line TextShaper::shaped(const std::string& text, const Font& font, double tracking)
{
    ShapedLines& lines = ShapedLines::ofThisThread();
    ShapedLines::Key key{text, font.size, static_cast<int>(font.weight), static_cast<int>(font.design), font.monospacedDigits, tracking};
    if (const Line* const found = lines.find(key)) {
        return *found;
    }
    Line line = shape(text, font, tracking);
    lines.keep(std::move(key), line);
    return line;
}

} // namespace viewkit
