#include "TextShaper.h"

#include "QtTextMeasurer.h"
#include "TabularDigits.h"

#include <QTextLayout>

#include <map>
#include <mutex>
#include <tuple>

namespace viewkit {

namespace {

using Key = std::tuple<std::string, double, int, int, bool, double>;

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

TextShaper::Line TextShaper::shaped(const std::string& text, const Font& font, double tracking)
{
    static std::mutex mutex;
    static std::map<Key, Line> lines;
    const Key key{text, font.size, static_cast<int>(font.weight), static_cast<int>(font.design), font.monospacedDigits, tracking};
    {
        const std::lock_guard lock(mutex);
        if (const auto found = lines.find(key); found != lines.end()) {
            return found->second;
        }
    }
    Line line = shape(text, font, tracking);
    const std::lock_guard lock(mutex);
    // A widget shows a few hundred texts at most; a painter used for a long time forgets
    // them all now and then rather than grow without end.
    constexpr std::size_t mostLines = 2048;
    if (lines.size() >= mostLines) {
        lines.clear();
    }
    lines.emplace(key, line);
    return line;
}

} // namespace viewkit
