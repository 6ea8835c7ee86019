#pragma once

#include "ShapeOutline.h"
#include "Style.h"
#include "View.h"

namespace viewkit {

// A basic shape that fills whatever frame it is given. As a view it is filled with the
// foreground style; fill and strokeBorder choose the style themselves.
struct Shape {
    ShapeOutline::Kind kind = ShapeOutline::Kind::rectangle;
    double cornerRadius = 0;

    // The shape fitted to `bounds` (a circle is the largest one centred in them).
    ShapeOutline outline(const Rect& bounds) const;

    View fill(const Style& style) const;
    // A border of `lineWidth` drawn inside the shape's edge.
    View strokeBorder(const Style& style, double lineWidth) const;
    operator View() const;
};

Shape Rectangle();
// A rounded rectangle with continuous corners.
Shape RoundedRectangle(double cornerRadius);
Shape Circle();

} // namespace viewkit
