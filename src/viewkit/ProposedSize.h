#pragma once

#include "Geometry.h"

#include <limits>
#include <optional>

namespace viewkit {

// What a parent offers a child while laying out. Each side is either unspecified
// (nullopt: "tell me your ideal size"), a finite length, or infinity ("as much as you
// like"). The child answers with the size it chooses; it may be larger than offered.
struct ProposedSize {
    std::optional<double> width;
    std::optional<double> height;

    static constexpr double infinity = std::numeric_limits<double>::infinity();

    static ProposedSize unspecified() { return {}; }
    static ProposedSize zero() { return {0.0, 0.0}; }
    static ProposedSize infinite() { return {infinity, infinity}; }
    static ProposedSize exactly(Size size) { return {size.width, size.height}; }

    std::optional<double> along(Axis axis) const { return axis == Axis::horizontal ? width : height; }
    // The proposal with unspecified sides replaced by `fallback`.
    Size replacingUnspecified(Size fallback) const
    {
        return {width.value_or(fallback.width), height.value_or(fallback.height)};
    }
    bool operator==(const ProposedSize&) const = default;
};

} // namespace viewkit
