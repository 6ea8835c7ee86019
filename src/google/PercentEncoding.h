#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Percent-encoding for the addresses and forms sent to Google. Only the unreserved
// characters (ASCII letters and digits, "-", ".", "_", "~") stay as they are; every other
// byte of the UTF-8 text is written as "%XX". So "+", "&", "=", "/", "#", "@", "%" and
// spaces inside a value always reach the server as themselves, whether it reads the text
// as a path, a query or a form.
namespace PercentEncoding {

// Whether `c` is one of the unreserved characters that never need an escape.
bool isUnreserved(char c);

// `text` encoded for one path segment or one query or form value; nothing when it is not
// valid UTF-8.
std::optional<std::string> encoded(std::string_view text);

// Name-value pairs as "name=value&…", each name and value encoded; for a URL query and for
// an "application/x-www-form-urlencoded" body alike. Text that is not valid UTF-8 is
// encoded byte by byte all the same.
std::string query(const std::map<std::string, std::string>& items);

} // namespace PercentEncoding
