/*
 * Percent-encodes text: append copies unreserved bytes and writes every other byte as "%" and two
 * uppercase hex digits. encoded first refuses text that is not UTF-8, and query joins the encoded
 * pairs in the map's name order.
 */
#include "PercentEncoding.h"

#include "UTF8.h"

namespace {

void append(std::string& out, std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (PercentEncoding::isUnreserved(ch)) {
            out += ch;
        } else {
            out += '%';
            // '+' is byte 0x2B: high nibble 2, low nibble B, so it is written "%2B".
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
}

} // namespace

bool PercentEncoding::isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

std::optional<std::string> PercentEncoding::encoded(std::string_view text)
{
    if (!UTF8::isValid(text))
        return std::nullopt;
    std::string out;
    // Each byte takes at most three characters.
    out.reserve(text.size() * 3);
    append(out, text);
    return out;
}

std::string PercentEncoding::query(const std::map<std::string, std::string>& items)
{
    std::string out;
    for (const auto& [name, value] : items) {
        if (!out.empty())
            out += '&';
        append(out, name);
        out += '=';
        append(out, value);
    }
    return out;
}
