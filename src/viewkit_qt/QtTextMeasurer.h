#pragma once

#include "TextMeasurer.h"

#include <QFont>
#include <QFontMetricsF>

#include <map>
#include <tuple>

namespace viewkit {

// Measures text with Qt's font metrics in the face the painter draws: Inter where it is
// installed, else the default sans face. Font sizes are points of the scene (one point is
// one logical pixel), whatever the screen's resolution.
class QtTextMeasurer final : public TextMeasurer {
public:
    double width(std::string_view text, const Font& font, double tracking) const override;
    double lineHeight(const Font& font) const override;

    // The Qt font of `font` with `tracking`, for a device of `dotsPerInch` (logical).
    static QFont qtFont(const Font& font, double tracking, double dotsPerInch);
    // The family used for every font: "Inter" when installed, else the default sans face.
    static QString family();

private:
    // Building Qt fonts and metrics is costly; one measurer keeps those it has used.
    const QFontMetricsF& metrics(const Font& font) const;

    mutable std::map<std::tuple<double, int, int>, QFontMetricsF> metrics_;
};

} // namespace viewkit
