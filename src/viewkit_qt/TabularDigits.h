#pragma once

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>

#include <array>
#include <string_view>

namespace viewkit {

// Equal-width digits for a face whose own digits are proportional (Qt 6.4 cannot ask a
// font for its tabular figures): every digit takes a cell as wide as the face's widest
// digit, its glyph centred in the cell, and what follows moves along by the difference.
// Measuring and painting apply the same rule, so painted text keeps its measured width.
class TabularDigits {
public:
    // The widening of each digit, '0' to '9', in the face of `metrics`.
    explicit TabularDigits(const QFontMetricsF& metrics);

    // How much wider UTF-8 `text` is with equal-width digits.
    double extraWidth(std::string_view text) const;

    // Moves the glyphs of one shaped line (its runs in visual order, left to right) so
    // that its digits take equal cells.
    static void apply(QList<QGlyphRun>& runs);

private:
    std::array<double, 10> extra_{};
};

} // namespace viewkit
