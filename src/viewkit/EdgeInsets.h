#pragma once

#include <cstdint>

namespace viewkit {

// A set of edges of a rectangle, for padding by edge.
enum class Edges : std::uint8_t {
    top = 1,
    leading = 2,
    bottom = 4,
    trailing = 8,
    horizontal = leading | trailing,
    vertical = top | bottom,
    all = top | leading | bottom | trailing,
};

constexpr Edges operator|(Edges a, Edges b)
{
    return static_cast<Edges>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool contains(Edges set, Edges edge)
{
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(edge)) != 0;
}

// Insets on the four edges of a rectangle.
struct EdgeInsets {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;

    // `length` on each edge of `edges`, 0 on the others.
    static constexpr EdgeInsets on(Edges edges, double length)
    {
        return {contains(edges, Edges::top) ? length : 0, contains(edges, Edges::leading) ? length : 0,
                contains(edges, Edges::bottom) ? length : 0, contains(edges, Edges::trailing) ? length : 0};
    }
    constexpr double horizontal() const { return leading + trailing; }
    constexpr double vertical() const { return top + bottom; }
    constexpr bool operator==(const EdgeInsets&) const = default;
};

} // namespace viewkit
