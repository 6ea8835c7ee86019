#pragma once

#include "View.h"

#include <string>

namespace viewkit {

// A text shown verbatim in the environment's font, foreground style, tracking and text
// case. It wraps at spaces within the offered width, uses at most the environment's line
// limit (and the lines that fit an offered height), ending the last line in "…" when
// text is left over; it is never scaled down. Offered nothing, it takes its ideal size:
// one line per paragraph.
View Text(std::string text);

} // namespace viewkit
