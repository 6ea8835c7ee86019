#include "FlatOutlines.h"

#include <QPointF>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace viewkit::FlatOutlines {

namespace {

// The control points of one cubic curve.
struct Cubic {
    QPointF start, first, second, end;

    // The two halves of the curve, cut at its middle.
    std::pair<Cubic, Cubic> halves() const
    {
        const QPointF firstControls = (start + first) * .5;
        const QPointF middleControls = (first + second) * .5;
        const QPointF lastControls = (second + end) * .5;
        const QPointF before = (firstControls + middleControls) * .5;
        const QPointF after = (lastControls + middleControls) * .5;
        const QPointF middle = (before + after) * .5;
        return {Cubic{start, firstControls, before, middle}, Cubic{middle, after, lastControls, end}};
    }

    // Whether the control points lie close enough to the chord to draw the curve as the
    // chord, within `tolerance`. (The distance is measured against the chord's manhattan
    // length; a chord shorter than a point is measured by the control points' offsets.)
    // `clear` turns false where the answer is too close to call: Qt asks at the curve's
    // place, where the last bits of its sums differ, and may answer otherwise there.
    bool flat(double tolerance, bool& clear) const
    {
        const double dx = end.x() - start.x();
        const double dy = end.y() - start.y();
        const double length = std::abs(dx) + std::abs(dy);
        const double offChord = std::abs(dx * (start.y() - first.y()) - dy * (start.x() - first.x())) +
            std::abs(dx * (start.y() - second.y()) - dy * (start.x() - second.x()));
        const double offStart = std::abs(start.x() - first.x()) + std::abs(start.y() - first.y()) + std::abs(start.x() - second.x()) +
            std::abs(start.y() - second.y());
        const bool longChord = length > 1.;
        const bool answer = longChord ? offChord < tolerance * length : offStart < tolerance;
        if (std::abs(length - 1.) <= closeCall && (offChord < tolerance * length) != (offStart < tolerance)) {
            clear = false;
        }
        if (longChord ? std::abs(offChord - tolerance * length) <= closeCall : std::abs(offStart - tolerance) <= closeCall) {
            clear = false;
        }
        return answer;
    }

    // How near, in points (or square points), a measure may come to what it is compared
    // with before the comparison is too close to call: far beyond the rounding of sums of
    // a picture's coordinates, far below any difference that shows.
    static constexpr double closeCall = 1e-7;
};

// Appends the end points of the straight pieces of `curve` to `outline`: the curve is
// halved until each part is flat within `tolerance`, nine times at most. `clear` turns
// false where a part's flatness is too close to call.
void addFlattened(const Cubic& curve, double tolerance, QPolygonF& outline, bool& clear)
{
    constexpr int mostHalvings = 9;
    std::array<Cubic, mostHalvings + 1> parts{curve};
    std::array<int, mostHalvings + 1> halvingsLeft{mostHalvings};
    int top = 0;
    while (top >= 0) {
        if (halvingsLeft[top] == 0 || parts[top].flat(tolerance, clear)) {
            outline.append(parts[top].end);
            --top;
        } else {
            // The first half is taken next; the second waits below it.
            std::tie(parts[top + 1], parts[top]) = parts[top].halves();
            halvingsLeft[top + 1] = --halvingsLeft[top];
            ++top;
        }
    }
}

// The corner curves bulge out by this share of the radius: a quarter circle's cubic.
constexpr double kappa = 0.5522847498;

// An outline, or none where a cut was too close to call.
using Outline = std::optional<QPolygonF>;

Outline flattened(double width, double height, double radius, double scale)
{
    bool clear = true;
    // The curve tolerance of Qt's raster engine: a quarter of a pixel.
    const double tolerance = 0.25 / scale;
    const double left = 0, top = 0, right = width, bottom = height;
    const double bend = (1 - kappa) * radius;
    QPolygonF outline;
    outline.append({left + radius, top});
    outline.append({right - radius, top});
    addFlattened({{right - radius, top}, {right - bend, top}, {right, top + bend}, {right, top + radius}}, tolerance, outline, clear);
    outline.append({right, bottom - radius});
    addFlattened({{right, bottom - radius}, {right, bottom - bend}, {right - bend, bottom}, {right - radius, bottom}}, tolerance,
                 outline, clear);
    outline.append({left + radius, bottom});
    addFlattened({{left + radius, bottom}, {left + bend, bottom}, {left, bottom - bend}, {left, bottom - radius}}, tolerance,
                 outline, clear);
    outline.append({left, top + radius});
    addFlattened({{left, top + radius}, {left, top + bend}, {left + bend, top}, {left + radius, top}}, tolerance, outline, clear);
    return clear ? Outline(std::move(outline)) : std::nullopt;
}

// The outline of a `width` × `height` ellipse, for painting at `scale`: its four quarter
// curves as Qt's painter lays them out for a whole ellipse (from the middle of the right
// side, down and round), cut into lines as its raster engine cuts them.
Outline flattenedEllipse(double width, double height, double scale)
{
    bool clear = true;
    const double tolerance = 0.25 / scale;
    const double halfWidth = width / 2, halfHeight = height / 2;
    const double bendX = halfWidth * kappa, bendY = halfHeight * kappa;
    QPolygonF outline;
    outline.append({width, halfHeight});
    addFlattened({{width, halfHeight}, {width, halfHeight + bendY}, {halfWidth + bendX, height}, {halfWidth, height}}, tolerance,
                 outline, clear);
    addFlattened({{halfWidth, height}, {halfWidth - bendX, height}, {0, halfHeight + bendY}, {0, halfHeight}}, tolerance, outline, clear);
    addFlattened({{0, halfHeight}, {0, halfHeight - bendY}, {halfWidth - bendX, 0}, {halfWidth, 0}}, tolerance, outline, clear);
    addFlattened({{halfWidth, 0}, {halfWidth + bendX, 0}, {width, halfHeight - bendY}, {width, halfHeight}}, tolerance, outline, clear);
    return clear ? Outline(std::move(outline)) : std::nullopt;
}

// Width, height, radius and scale; an ellipse's radius is below 0.
using Key = std::tuple<double, double, double, double>;

// A thread's outlines: a picture has a few sizes of blocks, a timeline's pictures the
// same few; beyond this many the thread starts again.
constexpr std::size_t mostKept = 256;

std::map<Key, Outline>& ofThisThread()
{
    thread_local std::map<Key, Outline> outlines;
    return outlines;
}

// The outline kept for `key`, cut by `cut` when the thread has none yet.
template <typename Cut>
const QPolygonF* kept(const Key& key, const Cut& cut)
{
    std::map<Key, Outline>& outlines = ofThisThread();
    if (const auto found = outlines.find(key); found != outlines.end()) {
        return found->second ? &*found->second : nullptr;
    }
    if (outlines.size() >= mostKept) {
        outlines.clear();
    }
    const Outline& outline = outlines.emplace(key, cut()).first->second;
    return outline ? &*outline : nullptr;
}

} // namespace

const QPolygonF* roundedRectangle(double width, double height, double radius, double scale)
{
    return kept({width, height, radius, scale}, [&] { return flattened(width, height, radius, scale); });
}

const QPolygonF* ellipse(double width, double height, double scale)
{
    return kept({width, height, -1, scale}, [&] { return flattenedEllipse(width, height, scale); });
}

} // namespace viewkit::FlatOutlines
