#pragma once

#include "Font.h"

#include <string_view>

namespace viewkit {

// Measures text for layout. Layout never asks anything else of a font, so a
// deterministic measurer makes layouts testable and a real one (Qt's) matches the paint.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The advance width of one line of UTF-8 `text`, with `tracking` points added after
    // every character.
    virtual double width(std::string_view text, const Font& font, double tracking) const = 0;
    // The distance from one line's top to the next one's.
    virtual double lineHeight(const Font& font) const = 0;
};

// The number of characters (code points) of UTF-8 text.
std::size_t codePointCount(std::string_view text);

} // namespace viewkit
