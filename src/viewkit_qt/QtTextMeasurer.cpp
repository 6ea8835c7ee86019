#include "QtTextMeasurer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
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

std::shared_ptr<const TextLines> QtTextMeasurer::lines(const std::string& text, const TextSetting& setting) const
{
    Face& found = face(setting.font);
    const auto sameSetting = [&](const SetText& known) {
        return known.monospacedDigits == setting.font.monospacedDigits && known.tracking == setting.tracking &&
               known.maxWidth == setting.maxWidth && known.maxLines == setting.maxLines;
    };
    auto known = found.setTexts.find(std::string_view(text));
    if (known != found.setTexts.end()) {
        const auto same = std::find_if(known->second.begin(), known->second.end(), sameSetting);
        if (same != known->second.end()) {
            return same->lines;
        }
    }
    auto set = std::make_shared<const TextLines>(layoutText(text, setting, *this));
    // As with advances: a measurer kept for a long time forgets the settings it has seen
    // rather than grow without end.
    constexpr std::size_t mostSetTexts = 4096;
    if (found.setTextCount >= mostSetTexts) {
        found.setTexts.clear();
        found.setTextCount = 0;
        known = found.setTexts.end();
    }
    if (known == found.setTexts.end()) {
        known = found.setTexts.emplace(text, std::vector<SetText>{}).first;
    }
    known->second.push_back(
        SetText{setting.font.monospacedDigits, setting.tracking, setting.maxWidth, setting.maxLines, set});
    ++found.setTextCount;
    return set;
}

QtTextMeasurer::Face& QtTextMeasurer::face(const Font& font) const
{
    const FaceKey key{font.size, static_cast<int>(font.weight), static_cast<int>(font.design)};
    if (last_ != nullptr && key == lastKey_) {
        return *last_;
    }
    auto found = faces_.find(key);
    if (found == faces_.end()) {
        const QFontMetricsF metrics(qtFont(font, 0, measuringDpi), &measuringDevice());
        found = faces_.emplace(key, Face{metrics, std::ceil(metrics.height()), TabularDigits(metrics), {}, {}, 0}).first;
    }
    lastKey_ = key;
    last_ = &found->second;
    return found->second;
}

} // namespace viewkit
