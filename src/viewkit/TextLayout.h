#pragma once

#include "Font.h"
#include "TextMeasurer.h"

#include <optional>
#include <string>
#include <vector>

namespace viewkit {

// Text broken into the lines it is drawn in.
struct TextLines {
    std::vector<std::string> lines;
    std::vector<double> widths;
    double width = 0;
};

// How text is set: its font and tracking, the width it may take (none or infinite: one
// line per paragraph) and the most lines it may use (none: unlimited).
struct TextSetting {
    Font font;
    double tracking = 0;
    std::optional<double> maxWidth = std::nullopt;
    std::optional<int> maxLines = std::nullopt;
};

// Breaks `text` at spaces so that each line fits the width (a word wider than the width
// is broken between characters), and, when there are more lines than allowed, ends the
// last allowed line with "…" so that it fits. Line feeds start new paragraphs.
TextLines layoutText(const std::string& text, const TextSetting& setting, const TextMeasurer& measurer);

// Locale-independent upper-casing of UTF-8 text (ASCII, Latin-1, Latin Extended-A, Greek
// and Cyrillic letters; other characters unchanged).
std::string uppercased(const std::string& text);

} // namespace viewkit
