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

// The bytes a string takes: itself and its characters when they do not fit inside it.
std::size_t bytesOf(const std::string& text)
{
    const char* inside = reinterpret_cast<const char*>(&text);
    const bool inPlace = text.data() >= inside && text.data() < inside + sizeof(text);
    return sizeof(text) + (inPlace ? 0 : text.capacity() + 1);
}

// The bytes of kept lines, in the allocation they share with their counts.
std::size_t bytesOf(const TextLines& set)
{
    std::size_t bytes = sizeof(TextLines) + 2 * sizeof(void*) + set.widths.capacity() * sizeof(double) +
                        (set.lines.capacity() - set.lines.size()) * sizeof(std::string);
    for (const std::string& line : set.lines) {
        bytes += bytesOf(line);
    }
    return bytes;
}

// An entry of a hash map besides its key and value: the link to the next one, the hash
// kept with it and its share of the buckets.
constexpr std::size_t entryBytes = 3 * sizeof(void*);

} // namespace

QtTextMeasurer::QtTextMeasurer(std::size_t keptBytesBudget) : budget_(keptBytesBudget) {}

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
    const double width = found.metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    const auto kept = found.advances.emplace(std::string(text), width).first;
    count(bytesOf(kept->first) + sizeof(double) + entryBytes);
    return width;
}

std::shared_ptr<const TextLines> QtTextMeasurer::lines(const std::string& text, const TextSetting& setting) const
{
    const Face& found = face(setting.font);
    if (const auto known = found.setTexts.find(std::string_view(text)); known != found.setTexts.end()) {
        for (const SetText& set : known->second) {
            if (set.monospacedDigits == setting.font.monospacedDigits && set.tracking == setting.tracking &&
                set.maxWidth == setting.maxWidth && set.maxLines == setting.maxLines) {
                return set.lines;
            }
        }
    }
    auto set = std::make_shared<const TextLines>(layoutText(text, setting, *this));
    keep(text, setting, set);
    return set;
}

void QtTextMeasurer::keep(const std::string& text, const TextSetting& setting, std::shared_ptr<const TextLines> set) const
{
    // Found again: measuring the lines may have forgotten what was kept.
    Face& found = face(setting.font);
    std::size_t bytes = bytesOf(*set);
    auto known = found.setTexts.find(std::string_view(text));
    if (known == found.setTexts.end()) {
        known = found.setTexts.emplace(text, std::vector<SetText>{}).first;
        bytes += bytesOf(known->first) + sizeof(std::vector<SetText>) + entryBytes;
    }
    std::vector<SetText>& settings = known->second;
    const std::size_t room = settings.capacity();
    settings.push_back(
        SetText{setting.font.monospacedDigits, setting.tracking, setting.maxWidth, setting.maxLines, std::move(set)});
    count(bytes + (settings.capacity() - room) * sizeof(SetText));
}

void QtTextMeasurer::count(std::size_t bytes) const
{
    keptBytes_ += bytes;
    if (keptBytes_ <= budget_) {
        return;
    }
    // Forgetting all at once keeps every question about a kept text as quick as it was;
    // the budget leaves room for many layouts' texts, so this is rare.
    for (auto& [key, kept] : faces_) {
        kept.advances = {};
        kept.setTexts = {};
    }
    keptBytes_ = 0;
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
        found = faces_.emplace(key, Face{metrics, std::ceil(metrics.height()), TabularDigits(metrics), {}, {}}).first;
    }
    lastKey_ = key;
    last_ = &found->second;
    return found->second;
}

} // namespace viewkit
