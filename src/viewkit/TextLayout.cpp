#include "TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <string_view>

namespace viewkit {

namespace {

constexpr std::string_view ellipsis = "…";
// Widths are sums of floating-point advances; a line that fits exactly must not wrap.
constexpr double tolerance = 1e-9;

bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A line as a byte range of the original text.
struct LineRange {
    std::size_t start;
    std::size_t end;
};

class Setter {
public:
    Setter(const std::string& text, const TextSetting& setting, const TextMeasurer& measurer)
        : text_(text), setting_(setting), measurer_(measurer)
    {
    }

    double width(std::string_view part) const { return measurer_.width(part, setting_.font, setting_.tracking); }
    bool fits(std::string_view part) const { return width(part) <= *setting_.maxWidth + tolerance; }

    // The byte length of the longest prefix of `part` that fits with `suffix` after it
    // (zero when none does).
    std::size_t fittingPrefix(std::string_view part, std::string_view suffix) const
    {
        std::vector<std::size_t> ends;
        for (std::size_t i = 1; i <= part.size(); ++i) {
            if (i == part.size() || !isContinuation(part[i])) {
                ends.push_back(i);
            }
        }
        // Widths grow with the prefix. A width too small for the first character (a stack
        // offers zero to learn a child's smallest size) breaks a word at every character,
        // so that case, like the whole part fitting, costs one measurement.
        std::string candidate;
        const auto fitsWithSuffix = [&](std::size_t length) {
            candidate.assign(part.substr(0, length));
            candidate.append(suffix);
            return fits(candidate);
        };
        if (ends.empty() || !fitsWithSuffix(ends.front())) {
            return 0;
        }
        if (fitsWithSuffix(ends.back())) {
            return ends.back();
        }
        // Invariant: the first `low` ends fit, ends from `high` on do not. Lines are
        // usually much shorter than what is left of the text, so the search gallops out
        // from the start before it halves.
        std::size_t low = 1;
        std::size_t high = ends.size() - 1;
        while (2 * low < high) {
            if (!fitsWithSuffix(ends[2 * low - 1])) {
                high = 2 * low - 1;
                break;
            }
            low *= 2;
        }
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            if (fitsWithSuffix(ends[middle])) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return ends[low - 1];
    }

    void wrapParagraph(std::size_t start, std::size_t end, std::vector<LineRange>& lines, std::size_t wanted) const
    {
        if (!setting_.maxWidth || std::isinf(*setting_.maxWidth)) {
            lines.push_back({start, end});
            return;
        }
        std::optional<LineRange> line;
        std::size_t position = start;
        while (position < end && lines.size() < wanted) {
            if (text_[position] == ' ') {
                ++position;
                continue;
            }
            std::size_t wordEnd = text_.find(' ', position);
            wordEnd = wordEnd == std::string::npos ? end : std::min(wordEnd, end);
            if (line && fits(range(line->start, wordEnd))) {
                line->end = wordEnd;
            } else {
                if (line) {
                    lines.push_back(*line);
                }
                line = breakWord(position, wordEnd, lines);
            }
            position = wordEnd;
        }
        lines.push_back(line.value_or(LineRange{start, start}));
    }

    // Puts the leading pieces of a word too wide for a line on lines of their own and
    // returns the piece that remains.
    LineRange breakWord(std::size_t start, std::size_t end, std::vector<LineRange>& lines) const
    {
        while (start < end) {
            std::size_t length = fittingPrefix(range(start, end), "");
            if (start + length == end) {
                break;
            }
            // A line holds at least one character, even one wider than the line.
            length = std::max(length, characterLength(start));
            lines.push_back({start, start + length});
            start += length;
        }
        return {start, end};
    }

    // The text from `start` on, on one line ending in "…".
    std::string truncated(std::size_t start) const
    {
        std::string rest = text_.substr(start);
        std::replace(rest.begin(), rest.end(), '\n', ' ');
        if (!setting_.maxWidth || std::isinf(*setting_.maxWidth)) {
            const std::size_t lineEnd = text_.find('\n', start);
            return text_.substr(start, lineEnd - start) + std::string(ellipsis);
        }
        std::string prefix = rest.substr(0, fittingPrefix(rest, ellipsis));
        while (!prefix.empty() && prefix.back() == ' ') {
            prefix.pop_back();
        }
        return prefix + std::string(ellipsis);
    }

    // The byte length of the character that starts at `start`.
    std::size_t characterLength(std::size_t start) const
    {
        std::size_t end = start + 1;
        while (end < text_.size() && isContinuation(text_[end])) {
            ++end;
        }
        return end - start;
    }

    std::string_view range(std::size_t start, std::size_t end) const
    {
        return std::string_view(text_).substr(start, end - start);
    }

private:
    const std::string& text_;
    const TextSetting& setting_;
    const TextMeasurer& measurer_;
};

} // namespace

TextLines layoutText(const std::string& text, const TextSetting& setting, const TextMeasurer& measurer)
{
    const Setter setter(text, setting, measurer);
    std::vector<LineRange> ranges;
    std::size_t start = 0;
    // Lines past the first one beyond the limit are never shown, so wrapping stops there.
    const std::size_t wanted = setting.maxLines ? static_cast<std::size_t>(std::max(1, *setting.maxLines)) + 1 : SIZE_MAX;
    while (ranges.size() < wanted) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        setter.wrapParagraph(start, end, ranges, wanted);
        if (end >= text.size()) {
            break;
        }
        start = end + 1;
    }
    TextLines result;
    const std::size_t limit = setting.maxLines ? static_cast<std::size_t>(std::max(1, *setting.maxLines)) : ranges.size();
    for (std::size_t i = 0; i < std::min(limit, ranges.size()); ++i) {
        const bool last = i + 1 == limit && ranges.size() > limit;
        result.lines.push_back(last ? setter.truncated(ranges[i].start)
                                    : std::string(setter.range(ranges[i].start, ranges[i].end)));
        result.widths.push_back(setter.width(result.lines.back()));
        result.width = std::max(result.width, result.widths.back());
    }
    return result;
}

} // namespace viewkit
