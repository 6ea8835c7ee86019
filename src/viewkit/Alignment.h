#pragma once

namespace viewkit {

// Where a child sits along the horizontal axis of its parent's space.
enum class HorizontalAlignment { leading, center, trailing };

// Where a child sits along the vertical axis of its parent's space.
enum class VerticalAlignment { top, center, bottom };

// A two-dimensional alignment, as used by overlay stacks, frames, backgrounds and overlays.
struct Alignment {
    HorizontalAlignment horizontal = HorizontalAlignment::center;
    VerticalAlignment vertical = VerticalAlignment::center;

    static constexpr Alignment center() { return {}; }
    static constexpr Alignment leading() { return {HorizontalAlignment::leading, VerticalAlignment::center}; }
    static constexpr Alignment trailing() { return {HorizontalAlignment::trailing, VerticalAlignment::center}; }
    static constexpr Alignment top() { return {HorizontalAlignment::center, VerticalAlignment::top}; }
    static constexpr Alignment bottom() { return {HorizontalAlignment::center, VerticalAlignment::bottom}; }
    static constexpr Alignment topLeading() { return {HorizontalAlignment::leading, VerticalAlignment::top}; }
    static constexpr Alignment topTrailing() { return {HorizontalAlignment::trailing, VerticalAlignment::top}; }
    static constexpr Alignment bottomLeading() { return {HorizontalAlignment::leading, VerticalAlignment::bottom}; }
    static constexpr Alignment bottomTrailing() { return {HorizontalAlignment::trailing, VerticalAlignment::bottom}; }
    constexpr bool operator==(const Alignment&) const = default;
};

// The offset that puts a length `inner` at `alignment` inside a length `outer`
// (negative when the inner length overflows at a centre or trailing alignment).
double alignedOffset(HorizontalAlignment alignment, double outer, double inner);
double alignedOffset(VerticalAlignment alignment, double outer, double inner);

} // namespace viewkit
