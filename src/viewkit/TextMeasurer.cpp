#include "TextMeasurer.h"

#include "TextLayout.h"

namespace viewkit {

std::shared_ptr<const TextLines> TextMeasurer::lines(const std::string& text, const TextSetting& setting) const
{
    return std::make_shared<const TextLines>(layoutText(text, setting, *this));
}

std::size_t codePointCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes of a multi-byte sequence start with the bits 10.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

} // namespace viewkit
