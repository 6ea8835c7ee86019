#include "QtTextMeasurer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

#include <cmath>

namespace viewkit {

namespace {

QFont::Weight qtWeight(Font::Weight weight)
{
    static const QFont::Weight weights[] = {QFont::ExtraLight, QFont::Thin,     QFont::Light,
                                            QFont::Normal,     QFont::Medium,   QFont::DemiBold,
                                            QFont::Bold,       QFont::ExtraBold, QFont::Black};
    return weights[static_cast<int>(weight)];
}

} // namespace

const QImage& QtTextMeasurer::measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = static_cast<int>(std::lround(measuringDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

QString QtTextMeasurer::family()
{
    static const QString chosen = [] {
        const QStringList families = QFontDatabase::families();
        return families.contains(QStringLiteral("Inter")) ? QStringLiteral("Inter")
                                                           : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return chosen;
}

QFont QtTextMeasurer::qtFont(const Font& font, double tracking, double dotsPerInch)
{
    // The rounded design falls back to the same face. Qt 6.4 cannot ask for the "tnum"
    // feature: equal-width digits are laid out by TabularDigits.
    QFont result(family());
    result.setPointSizeF(font.size * 72.0 / dotsPerInch);
    result.setWeight(qtWeight(font.weight));
    if (font.design == Font::Design::monospaced) {
        result.setStyleHint(QFont::Monospace);
        result.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    }
    if (tracking != 0) {
        result.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    }
    result.setKerning(true);
    return result;
}

double QtTextMeasurer::width(std::string_view text, const Font& font, double tracking) const
{
    // Font metrics leave letter spacing out; the painter adds it after every character.
    const double digitCells = font.monospacedDigits ? face(font).digits.extraWidth(text) : 0;
    return advance(text, font) + digitCells + tracking * static_cast<double>(codePointCount(text));
}

double QtTextMeasurer::lineHeight(const Font& font) const
{
    return face(font).lineHeight;
}

double QtTextMeasurer::advance(std::string_view text, const Font& font) const
{
    Face& found = face(font);
    if (const auto known = found.advances.find(text); known != found.advances.end()) {
        return known->second;
    }
    // The texts of a widget's layouts are few; a measurer that has seen a great many
    // (one kept for a long time) forgets them rather than grow without end.
    constexpr std::size_t mostAdvances = 4096;
    if (found.advances.size() >= mostAdvances) {
        found.advances.clear();
    }
    const double width = found.metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    found.advances.emplace(std::string(text), width);
    return width;
}

QtTextMeasurer::Face& QtTextMeasurer::face(const Font& font) const
{
    const auto key = std::make_tuple(font.size, static_cast<int>(font.weight), static_cast<int>(font.design));
    auto found = faces_.find(key);
    if (found == faces_.end()) {
        const QFontMetricsF metrics(qtFont(font, 0, measuringDpi), &measuringDevice());
        found = faces_.emplace(key, Face{metrics, std::ceil(metrics.height()), TabularDigits(metrics), {}}).first;
    }
    return found->second;
}

} // namespace viewkit
