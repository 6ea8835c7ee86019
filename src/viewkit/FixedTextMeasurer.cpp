#include "FixedTextMeasurer.h"

namespace viewkit {

double FixedTextMeasurer::width(std::string_view text, const Font& font, double tracking) const
{
    return static_cast<double>(codePointCount(text)) * (0.6 * font.size + tracking);
}

double FixedTextMeasurer::lineHeight(const Font& font) const
{
    return 1.2 * font.size;
}

} // namespace viewkit
