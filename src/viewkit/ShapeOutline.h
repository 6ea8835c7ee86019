#pragma once

#include "Geometry.h"

namespace viewkit {

// A placed basic shape: a rectangle, a rounded rectangle with continuous ("squircle")
// corners, or a circle inscribed in its frame (so its frame is always square).
struct ShapeOutline {
    enum class Kind { rectangle, roundedRectangle, circle };
    Kind kind = Kind::rectangle;
    Rect frame;
    double cornerRadius = 0;
    bool operator==(const ShapeOutline&) const = default;
};

} // namespace viewkit
