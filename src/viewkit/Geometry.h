#pragma once

#include <algorithm>
#include <compare>

namespace viewkit {

// Lengths are points, as 64-bit floating point; a scene is painted at any scale later.

// A position in the coordinate space of a scene: x grows to the right, y downwards.
struct Point {
    double x = 0;
    double y = 0;
    constexpr bool operator==(const Point&) const = default;
};

// The extent of a view. Either side may be infinite while sizes are being negotiated.
struct Size {
    double width = 0;
    double height = 0;
    constexpr bool operator==(const Size&) const = default;
};

// An axis-aligned rectangle: its top-left corner and its size.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr double maxX() const { return x + width; }
    constexpr double maxY() const { return y + height; }
    constexpr Rect offsetBy(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    // The common part of two rectangles; empty (zero-sized) when they do not meet.
    Rect intersected(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

// The axis along which a stack places its children.
enum class Axis { horizontal, vertical };

} // namespace viewkit
