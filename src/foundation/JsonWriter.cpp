#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

bool isContinuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    return c >= low && c <= high;
}

// The length of the well-formed UTF-8 sequence at the start of `text` (its first byte
// 0x80 or above), or, negated, the length of its longest start that could begin one: that
// much is replaced by one U+FFFD and writing goes on after it.
int sequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;  // no overlong forms
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const bool fits = at < text.size() && (i == 1 ? isContinuation(byte(at), low, high) : isContinuation(byte(at)));
        if (!fits)
            return -i;
    }
    return length;
}

void appendEscaped(std::string& out, unsigned char c)
{
    switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    default: break;
    }
    static constexpr char hex[] = "0123456789abcdef";
    out += "\\u00";
    out += hex[c >> 4];
    out += hex[c & 0xF];
}

void appendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    std::size_t plain = 0; // start of the run of bytes copied as they are
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            const int length = sequenceLength(text.substr(i));
            if (length > 0) {
                i += static_cast<std::size_t>(length);
                continue;
            }
            out.append(text, plain, i - plain);
            out += replacementCharacter;
            i += static_cast<std::size_t>(-length);
        } else {
            out.append(text, plain, i - plain);
            appendEscaped(out, c);
            ++i;
        }
        plain = i;
    }
    out.append(text, plain, text.size() - plain);
    out += '"';
}

// The exponent of a number in exponent form: a sign and at least two digits.
void appendExponent(std::string& out, int exponent)
{
    out += exponent < 0 ? '-' : '+';
    exponent = std::abs(exponent);
    if (exponent < 10)
        out += '0';
    out += std::to_string(exponent);
}

// A finite, non-zero double from its shortest decimal digits: fixed-point from 1e-4 up to
// 1e15 (".0" after a whole number), otherwise a digit, the other digits and an exponent.
void appendDouble(std::string& out, double value)
{
    if (std::signbit(value)) {
        out += '-';
        value = -value;
    }
    if (value == 0) {
        out += "0.0";
        return;
    }
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    (void)error; // the buffer holds any double
    // "d.ddde±xx": the significant digits and the decimal exponent of the first one.
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const auto e = text.find('e');
    std::string digits(1, text[0]);
    if (e > 2)
        digits.append(text.substr(2, e - 2));
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);

    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1; // where the decimal point falls after the first n digits
    constexpr int minExponent = -4, maxExponent = 15;
    if (k <= n && n <= maxExponent) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= maxExponent) {
        out.append(digits, 0, static_cast<std::size_t>(n));
        out += '.';
        out.append(digits, static_cast<std::size_t>(n));
    } else if (minExponent < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'e';
        appendExponent(out, n - 1);
    }
}

} // namespace

namespace Json {

Writer::Writer(std::size_t bytes)
{
    out_.reserve(bytes);
}

void Writer::separate()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!filled_.empty()) {
        if (filled_.back())
            out_ += ',';
        filled_.back() = true;
    }
}

void Writer::open(char bracket)
{
    separate();
    out_ += bracket;
    filled_.push_back(false);
}

void Writer::close(char bracket)
{
    out_ += bracket;
    filled_.pop_back();
}

void Writer::beginObject() { open('{'); }
void Writer::endObject() { close('}'); }
void Writer::beginArray() { open('['); }
void Writer::endArray() { close(']'); }

void Writer::key(std::string_view name)
{
    separate();
    appendQuoted(out_, name);
    out_ += ':';
    afterKey_ = true;
}

void Writer::string(std::string_view text)
{
    separate();
    appendQuoted(out_, text);
}

void Writer::boolean(bool flag)
{
    separate();
    out_ += flag ? "true" : "false";
}

void Writer::number(Moment moment)
{
    separate();
    const double s = moment.secondsSinceReference();
    if (!std::isfinite(s)) {
        out_ += "null";
    } else if (std::trunc(s) == s && std::fabs(s) < 9.0e15) {
        out_ += std::to_string(static_cast<std::int64_t>(s));
    } else {
        appendDouble(out_, s);
    }
}

void Writer::member(std::string_view name, const std::optional<std::string>& text)
{
    if (text) {
        key(name);
        string(*text);
    }
}

void Writer::member(std::string_view name, const std::optional<Moment>& moment)
{
    if (moment) {
        key(name);
        number(*moment);
    }
}

std::string Writer::take()
{
    filled_.clear();
    afterKey_ = false;
    std::string text;
    text.swap(out_);
    return text;
}

} // namespace Json
