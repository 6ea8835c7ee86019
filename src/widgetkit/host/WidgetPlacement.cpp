#include "WidgetPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace WidgetPlacement {

namespace {

// The corners worth trying: beside the screen's edges and beside each widget on all four
// sides (a free place that is not against an edge can slide until it is).
std::vector<QPoint> candidates(const QRect& screen, const std::vector<QRect>& taken, QSize size,
                               std::optional<QPoint> near)
{
    std::vector<int> xs{screen.left() + gap, screen.right() + 1 - gap - size.width()};
    std::vector<int> ys{screen.top() + gap, screen.bottom() + 1 - gap - size.height()};
    for (const QRect& r : taken) {
        xs.insert(xs.end(), {r.right() + 1 + gap, r.left() - gap - size.width(), r.left()});
        ys.insert(ys.end(), {r.bottom() + 1 + gap, r.top() - gap - size.height(), r.top()});
    }
    if (near) {
        xs.push_back(near->x());
        ys.push_back(near->y());
    }
    std::vector<QPoint> points;
    for (int y : ys)
        for (int x : xs)
            points.emplace_back(x, y);
    const auto order = [near](QPoint a, QPoint b) {
        if (near)
            return (a - *near).manhattanLength() < (b - *near).manhattanLength();
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    };
    std::stable_sort(points.begin(), points.end(), order);
    return points;
}

// `p` moved just enough for the widget to lie on the screen (its top left when larger).
QPoint onScreen(QPoint p, const QRect& screen, QSize size)
{
    return QPoint(std::clamp(p.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())),
                  std::clamp(p.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
}

std::int64_t coveredArea(const QRect& widget, const std::vector<QRect>& taken)
{
    std::int64_t area = 0;
    for (const QRect& r : taken) {
        const QRect common = r.intersected(widget);
        if (!common.isEmpty())
            area += std::int64_t{common.width()} * common.height();
    }
    return area;
}

bool isFree(const QRect& widget, const QRect& screen, const std::vector<QRect>& taken)
{
    const QRect withGap = widget.adjusted(-gap, -gap, gap, gap);
    return screen.contains(widget) &&
        std::none_of(taken.begin(), taken.end(), [&withGap](const QRect& r) { return r.intersects(withGap); });
}

} // namespace

QPoint freePosition(const QRect& screen, const std::vector<QRect>& taken, QSize size, std::optional<QPoint> near)
{
    const std::vector<QPoint> points = candidates(screen, taken, size, near);
    for (const QPoint& p : points)
        if (isFree(QRect(p, size), screen, taken))
            return p;
    QPoint best = onScreen(points.front(), screen, size);
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (const QPoint& p : points) {
        const QPoint placed = onScreen(p, screen, size);
        const std::int64_t covered = coveredArea(QRect(placed, size), taken);
        if (covered < least) {
            least = covered;
            best = placed;
        }
    }
    return best;
}

} // namespace WidgetPlacement
