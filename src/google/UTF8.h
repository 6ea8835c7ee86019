#pragma once

#include <string_view>

namespace UTF8 {

// Whether `text` is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
bool isValid(std::string_view text);

} // namespace UTF8
