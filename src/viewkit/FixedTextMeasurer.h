#pragma once

#include "TextMeasurer.h"

namespace viewkit {

// A measurer with fixed metrics: every character is 0.6 × the font size wide and a line
// is 1.2 × the font size high, whatever the weight or design.
class FixedTextMeasurer final : public TextMeasurer {
public:
    double width(std::string_view text, const Font& font, double tracking) const override;
    double lineHeight(const Font& font) const override;
};

} // namespace viewkit
