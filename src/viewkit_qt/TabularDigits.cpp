#include "TabularDigits.h"

#include <QRawFont>

#include <algorithm>

namespace viewkit {

namespace {

const QString digits = QStringLiteral("0123456789");

// How much narrower each digit is than the widest one, given their advances.
template <class Advances>
std::array<double, 10> widenings(const Advances& advances)
{
    double widest = 0;
    for (const auto advance : advances) {
        widest = std::max(widest, static_cast<double>(advance));
    }
    std::array<double, 10> result{};
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = widest - static_cast<double>(advances[static_cast<qsizetype>(i)]);
    }
    return result;
}

// Widens the digit glyphs of `run`, starting `shift` to the right; returns the shift the
// glyphs after the run take.
double widen(QGlyphRun& run, double shift)
{
    const QRawFont font = run.rawFont();
    const QList<quint32> digitGlyphs = font.glyphIndexesForString(digits);
    QList<qreal> advances;
    for (const QPointF& advance : font.advancesForGlyphIndexes(digitGlyphs)) {
        advances.push_back(advance.x());
    }
    const std::array<double, 10> extra = widenings(advances);
    const QList<quint32> glyphs = run.glyphIndexes();
    QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const qsizetype digit = digitGlyphs.indexOf(glyphs[i]);
        const double widening = digit < 0 ? 0 : extra[static_cast<std::size_t>(digit)];
        positions[i].rx() += shift + widening / 2;
        shift += widening;
    }
    run.setPositions(positions);
    return shift;
}

} // namespace

TabularDigits::TabularDigits(const QFontMetricsF& metrics)
{
    QList<qreal> advances;
    for (const QChar digit : digits) {
        advances.push_back(metrics.horizontalAdvance(digit));
    }
    extra_ = widenings(advances);
}

double TabularDigits::extraWidth(std::string_view text) const
{
    // ASCII digits are single bytes that no longer UTF-8 sequence contains.
    double extra = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            extra += extra_[static_cast<std::size_t>(c - '0')];
        }
    }
    return extra;
}

void TabularDigits::apply(QList<QGlyphRun>& runs)
{
    double shift = 0;
    for (QGlyphRun& run : runs) {
        shift = widen(run, shift);
    }
}

} // namespace viewkit
