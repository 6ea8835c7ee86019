/*
 * Parses an absolute address into scheme, authority, path, query and fragment, and checks the
 * characters of each part. Only the raw path and query are kept; the authority and fragment are
 * checked, then dropped. path() and queryItems() percent-decode on each call and give nothing when
 * the decoded bytes are not UTF-8.
 */
#include "URLComponents.h"

#include "PercentEncoding.h"
#include "UTF8.h"

namespace {

bool isAlpha(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHex(char c)
{
    return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int hexValue(char c)
{
    // Expects a hex digit already checked: 'b' and 'B' both give 11.
    return isDigit(c) ? c - '0' : (c >= 'a' ? c - 'a' : c - 'A') + 10;
}

bool isSubDelimiter(char c)
{
    return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos;
}

// Whether every character of `text` is unreserved, a sub-delimiter, one of `extra`, or
// part of a "%XX" escape.
bool consistsOf(std::string_view text, std::string_view extra)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // A '%' needs two hex digits after it, so "%4" at the end or "%zz" fails.
            if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2]))
                return false;
            i += 2;
        } else if (!PercentEncoding::isUnreserved(c) && !isSubDelimiter(c) && extra.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool isScheme(std::string_view text)
{
    if (text.empty() || !isAlpha(text[0]))
        return false;
    for (const char c : text) {
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// "[userinfo@]host[:port]", the host a name, an IPv4 address or a bracketed IP literal.
bool isAuthority(std::string_view text)
{
    // The first '@' ends the userinfo, which may hold ':'; any later '@' fails the host check.
    if (const auto at = text.find('@'); at != std::string_view::npos) {
        if (!consistsOf(text.substr(0, at), ":"))
            return false;
        text.remove_prefix(at + 1);
    }
    std::string_view port;
    if (!text.empty() && text[0] == '[') {
        const auto close = text.find(']');
        if (close == std::string_view::npos)
            return false;
        // A bracketed literal holds only hex digits, ':' and '.', as in "[::1]:8080".
        for (const char c : text.substr(1, close - 1)) {
            if (!isHex(c) && c != ':' && c != '.')
                return false;
        }
        const auto rest = text.substr(close + 1);
        if (!rest.empty() && rest[0] != ':')
            return false;
        port = rest.empty() ? rest : rest.substr(1);
    } else {
        const auto colon = text.find(':');
        if (!consistsOf(text.substr(0, colon), ""))
            return false;
        // The port may be empty, as in "host:", but it may hold only digits.
        port = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    }
    for (const char c : port) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

std::optional<std::string> percentDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' without two hex digits after it is copied as it is; parse lets no such escape into
        // a path or a query.
        if (text[i] == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
            // "%41" gives 4 × 16 + 1 = 65, which is 'A'; "+" is not turned into a space.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    // A byte such as "%FF" is never valid UTF-8, so text holding it gives nothing.
    if (!UTF8::isValid(out))
        return std::nullopt;
    return out;
}

} // namespace

std::optional<URLComponents> URLComponents::parse(std::string_view address)
{
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos || !isScheme(address.substr(0, schemeEnd)))
        return std::nullopt;
    address.remove_prefix(schemeEnd + 3);

    const auto authorityEnd = address.find_first_of("/?#");
    if (!isAuthority(address.substr(0, authorityEnd)))
        return std::nullopt;
    address.remove_prefix(authorityEnd == std::string_view::npos ? address.size() : authorityEnd);

    std::optional<std::string_view> fragment;
    // The fragment is cut off first, so in "/p#a?b" the '?' belongs to the fragment and there is
    // no query.
    if (const auto hash = address.find('#'); hash != std::string_view::npos) {
        fragment = address.substr(hash + 1);
        address = address.substr(0, hash);
    }
    std::optional<std::string_view> query;
    if (const auto mark = address.find('?'); mark != std::string_view::npos) {
        query = address.substr(mark + 1);
        address = address.substr(0, mark);
    }
    // The query and fragment may also hold '?'; brackets, spaces or a second '#' reject the
    // address.
    if (!consistsOf(address, ":@/") || (query && !consistsOf(*query, ":@/?"))
        || (fragment && !consistsOf(*fragment, ":@/?")))
        return std::nullopt;

    URLComponents components;
    components.path_ = std::string(address);
    if (query)
        components.query_ = std::string(*query);
    return components;
}

std::optional<std::string> URLComponents::path() const
{
    return percentDecoded(path_);
}

std::optional<std::vector<URLComponents::QueryItem>> URLComponents::queryItems() const
{
    std::vector<QueryItem> items;
    // Without '?' the list is empty; a bare "?" gives one item with an empty name and no value.
    if (!query_)
        return items;
    std::string_view rest = *query_;
    while (true) {
        const auto amp = rest.find('&');
        const auto piece = rest.substr(0, amp);
        const auto eq = piece.find('=');
        // Only the first '=' splits: "a=b=c" is name "a" with value "b=c"; "a" has no value, and
        // "a=" has an empty one.
        auto name = percentDecoded(piece.substr(0, eq));
        // One name or value that does not decode voids the whole list.
        if (!name)
            return std::nullopt;
        QueryItem item{std::move(*name), std::nullopt};
        if (eq != std::string_view::npos) {
            item.value = percentDecoded(piece.substr(eq + 1));
            if (!item.value)
                return std::nullopt;
        }
        items.push_back(std::move(item));
        if (amp == std::string_view::npos)
            return items;
        // "a&&b" gives three items, the middle one with an empty name.
        rest.remove_prefix(amp + 1);
    }
}
