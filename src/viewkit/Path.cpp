#include "Path.h"

#include <cmath>
#include <numbers>

namespace viewkit {

void Path::moveTo(Point p)
{
    elements_.push_back({Element::Kind::move, {p}});
}

void Path::lineTo(Point p)
{
    elements_.push_back({Element::Kind::line, {p}});
}

void Path::cubicTo(Point c1, Point c2, Point end)
{
    elements_.push_back({Element::Kind::cubic, {c1, c2, end}});
}

void Path::close()
{
    elements_.push_back({Element::Kind::close, {}});
}

void Path::addArc(Point center, double radius, double start, double end, bool connect)
{
    const double toRadians = std::numbers::pi / 180.0;
    const auto at = [&](double degrees) {
        return Point{center.x + radius * std::cos(degrees * toRadians), center.y + radius * std::sin(degrees * toRadians)};
    };
    if (connect) {
        lineTo(at(start));
    } else {
        moveTo(at(start));
    }
    // Cubic segments of at most 90 degrees approximate a circle closely.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(end - start) / 90.0)));
    const double step = (end - start) / pieces;
    const double k = 4.0 / 3.0 * std::tan(step * toRadians / 4.0) * radius;
    for (int i = 0; i < pieces; ++i) {
        const double a0 = (start + step * i) * toRadians;
        const double a1 = (start + step * (i + 1)) * toRadians;
        const Point p0 = at(start + step * i);
        const Point p1 = at(start + step * (i + 1));
        cubicTo({p0.x - k * std::sin(a0), p0.y + k * std::cos(a0)}, {p1.x + k * std::sin(a1), p1.y - k * std::cos(a1)}, p1);
    }
}

void Path::addCircle(Point center, double radius)
{
    addArc(center, radius, 0, 360);
    close();
}

void Path::addRect(const Rect& rect)
{
    moveTo({rect.x, rect.y});
    lineTo({rect.maxX(), rect.y});
    lineTo({rect.maxX(), rect.maxY()});
    lineTo({rect.x, rect.maxY()});
    close();
}

Path Path::mappedInto(const Rect& rect) const
{
    Path mapped = *this;
    for (Element& element : mapped.elements_) {
        for (Point& p : element.points) {
            p = {rect.x + p.x * rect.width, rect.y + p.y * rect.height};
        }
    }
    return mapped;
}

} // namespace viewkit
