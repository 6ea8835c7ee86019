#include "TextMeasurer.h"

namespace viewkit {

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
