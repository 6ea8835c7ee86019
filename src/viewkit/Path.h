#pragma once

#include "Geometry.h"

#include <vector>

namespace viewkit {

// A vector outline made of straight and cubic segments, possibly several closed or open
// subpaths. Used for the system symbols.
class Path {
public:
    struct Element {
        enum class Kind { move, line, cubic, close };
        Kind kind = Kind::move;
        // move, line: points[0]; cubic: two control points and the end point.
        Point points[3] = {};
        bool operator==(const Element&) const = default;
    };

    void moveTo(Point p);
    void lineTo(Point p);
    void cubicTo(Point c1, Point c2, Point end);
    void close();
    // An arc of the circle around `center`, from angle `start` to angle `end` (degrees,
    // clockwise on screen from the positive x axis); starts a new subpath unless
    // `connect` is set, in which case a line joins the current point to the arc's start.
    void addArc(Point center, double radius, double start, double end, bool connect = false);
    void addCircle(Point center, double radius);
    void addRect(const Rect& rect);

    // This path, drawn in the unit square, scaled into `rect`.
    Path mappedInto(const Rect& rect) const;

    const std::vector<Element>& elements() const { return elements_; }
    bool empty() const { return elements_.empty(); }
    bool operator==(const Path&) const = default;

private:
    std::vector<Element> elements_;
};

} // namespace viewkit
