#include "TextLayout.h"

namespace viewkit {

namespace {

// Decodes the code point at `i` and advances `i`; malformed bytes pass as themselves.
char32_t decode(const std::string& text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + length > text.size()) {
        length = 1;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return code;
}

void encode(char32_t code, std::string& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Latin Extended-A pairs its letters upper then lower, except in two runs where the
// lower-case letter comes first.
char32_t latinExtendedUpper(char32_t code)
{
    const bool lowerFirst = (code >= 0x139 && code <= 0x148) || (code >= 0x179 && code <= 0x17E);
    const bool isLower = lowerFirst ? code % 2 == 0 : code % 2 == 1;
    return isLower && code != 0x138 && code != 0x149 ? code - 1 : code;
}

char32_t upper(char32_t code)
{
    if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7) ||
        (code >= 0x3B1 && code <= 0x3C9 && code != 0x3C2) || (code >= 0x430 && code <= 0x44F)) {
        return code - 0x20;
    }
    if (code >= 0x450 && code <= 0x45F) {
        return code - 0x50;
    }
    if (code >= 0x100 && code <= 0x17E) {
        return latinExtendedUpper(code);
    }
    switch (code) {
    case 0xB5: return 0x39C;
    case 0xFF: return 0x178;
    case 0x17F: return 'S';
    case 0x3C2: return 0x3A3;
    default: return code;
    }
}

} // namespace

std::string uppercased(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t code = decode(text, i);
        if (code == 0xDF) {
            out += "SS";
        } else {
            encode(upper(code), out);
        }
    }
    return out;
}

} // namespace viewkit
