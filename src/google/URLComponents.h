#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An absolute "scheme://authority/path?query#fragment" address read by the generic URI
// syntax (RFC 3986), strictly: every character must be allowed where it stands and every
// "%" must start an escape of two hexadecimal digits, or the address does not parse.
// Path and query stay percent-encoded as they were written; the accessors decode them.
class URLComponents {
public:
    struct QueryItem {
        std::string name;
        std::optional<std::string> value; // absent when the item has no "="

        bool operator==(const QueryItem&) const = default;
    };

    // Nothing when `address` does not parse.
    static std::optional<URLComponents> parse(std::string_view address);

    // The path, percent-decoded; nothing when the decoded bytes are not UTF-8 text.
    std::optional<std::string> path() const;
    // The query's items in order, names and values percent-decoded and "+" left as it is;
    // no items without a query; nothing when a decoded name or value is not UTF-8 text.
    std::optional<std::vector<QueryItem>> queryItems() const;

private:
    std::string path_;
    std::optional<std::string> query_;
};
