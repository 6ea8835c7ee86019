#pragma once

#include "TabularDigits.h"
#include "TextLayout.h"
#include "TextMeasurer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace viewkit {

// Hashes text given as a string or a string view alike, so lookups need no copy.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Measures text with Qt's font metrics in the face the painter draws: Inter where it is
// installed, else the default sans face. Font sizes are points of the scene (one point is
// one logical pixel), whatever the screen's resolution. A measurer keeps what it has
// measured for itself: one thread at a time uses it. It holds only fonts, font metrics
// and numbers, which may pass from thread to thread (Qt finds a font's engine anew in
// each thread that uses it, also once the thread that first used it has ended); no glyph
// runs or raw fonts, which belong to one thread.
class QtTextMeasurer final : public TextMeasurer {
public:
    // What a measurer keeps of the texts it measured (their widths and the lines they were
    // set in, in all its fonts together) takes at most `keptBytesBudget` bytes: past it,
    // the measurer forgets them all and measures texts again as they are asked for.
    explicit QtTextMeasurer(std::size_t keptBytesBudget = defaultKeptBytes);
    // A measurer remembers the face it used last by its place in the measurer.
    QtTextMeasurer(const QtTextMeasurer&) = delete;
    QtTextMeasurer& operator=(const QtTextMeasurer&) = delete;

    double width(std::string_view text, const Font& font, double tracking) const override;
    double lineHeight(const Font& font) const override;
    std::shared_ptr<const TextLines> lines(const std::string& text, const TextSetting& setting) const override;

    // The Qt font of `font` with `tracking`, for a device of `dotsPerInch` (logical).
    static QFont qtFont(const Font& font, double tracking, double dotsPerInch);
    // The family used for every font: "Inter" when installed, else the default sans face.
    static QString family();

    // Text is measured on a device of 72 dots per inch, where a point is a pixel.
    static constexpr double measuringDpi = 72.0;
    static const QImage& measuringDevice();

    // Room for the texts of every layout's entries at the largest size, several times
    // over: a four-hour timeline over a busy agenda keeps up to 63 kB in one layout and
    // 180 kB in all six; the design gallery's previews keep 44 kB.
    static constexpr std::size_t defaultKeptBytes = 512 * 1024;
    // The bytes that the kept texts take now: their text, lines and widths, and the
    // entries that hold them.
    std::size_t keptBytes() const { return keptBytes_; }

private:
    // A font's metrics and the advances of the texts measured in it. Shaping text through
    // Qt is the costly part of a layout, and a layout measures the same few texts (and
    // their prefixes while wrapping) many times over, as do the layouts that follow it.
    // How a text was set in a face besides the face itself, and the lines it made.
    struct SetText {
        bool monospacedDigits;
        double tracking;
        std::optional<double> maxWidth;
        std::optional<int> maxLines;
        std::shared_ptr<const TextLines> lines;
    };
    struct Face {
        QFontMetricsF metrics;
        double lineHeight; // the metrics' height rounded up; asked for by every text
        TabularDigits digits;
        std::unordered_map<std::string, double, TextHash, std::equal_to<>> advances;
        // Every setting of a text in this face that was asked for, by text.
        std::unordered_map<std::string, std::vector<SetText>, TextHash, std::equal_to<>> setTexts;
    };
    using FaceKey = std::tuple<double, int, int>;

    Face& face(const Font& font) const;
    double advance(std::string_view text, const Font& font) const;
    void keep(const std::string& text, const TextSetting& setting, std::shared_ptr<const TextLines> set) const;
    // Counts `bytes` more kept; past the budget, forgets every text kept (the newest too).
    void count(std::size_t bytes) const;

    std::size_t budget_;
    mutable std::size_t keptBytes_ = 0;
    // Faces are kept for good: a measurer asks for a few fonts only.
    mutable std::map<FaceKey, Face> faces_;
    // The face found last (faces are never removed), for the run of questions about one font.
    mutable FaceKey lastKey_{};
    mutable Face* last_ = nullptr;
};

} // namespace viewkit
