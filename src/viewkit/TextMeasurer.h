#pragma once

#include "Font.h"

#include <memory>
#include <string>
#include <string_view>

namespace viewkit {

struct TextLines;
struct TextSetting;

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
    // `text` broken into lines as `setting` says (layoutText). A measurer that keeps what it
    // has measured may keep these too, for the layouts that set the same text again.
    virtual std::shared_ptr<const TextLines> lines(const std::string& text, const TextSetting& setting) const;
};

// The number of characters (code points) of UTF-8 text.
std::size_t codePointCount(std::string_view text);

} // namespace viewkit
