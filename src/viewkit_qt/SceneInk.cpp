#include "SceneInk.h"

#include <algorithm>
#include <cstddef>
#include <variant>

namespace viewkit::SceneInk {

namespace {

Rect outset(const Rect& rect, double margin)
{
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

Rect united(const Rect& a, const Rect& b)
{
    const double left = std::min(a.x, b.x);
    const double top = std::min(a.y, b.y);
    return {left, top, std::max(a.maxX(), b.maxX()) - left, std::max(a.maxY(), b.maxY()) - top};
}

// The rectangle around every point of `path`: its curves stay inside their control points.
std::optional<Rect> pointBounds(const Path& path)
{
    std::optional<Rect> around;
    for (const Path::Element& element : path.elements()) {
        const int count = element.kind == Path::Element::Kind::cubic ? 3 : element.kind == Path::Element::Kind::close ? 0 : 1;
        for (int i = 0; i < count; ++i) {
            const Rect point{element.points[i].x, element.points[i].y, 0, 0};
            around = around ? united(*around, point) : point;
        }
    }
    return around;
}

struct ItemBounds {
    std::optional<Rect> operator()(const ShapeItem& shape) const { return outset(shape.outline.frame, 1 + shape.lineWidth / 2); }
    std::optional<Rect> operator()(const PathItem& path) const
    {
        const auto around = pointBounds(path.path);
        return around ? std::optional(outset(*around, 1 + path.lineWidth / 2)) : std::nullopt;
    }
    std::optional<Rect> operator()(const TextRun& text) const { return outset(text.frame, text.frame.height); }
    std::optional<Rect> operator()(const ClipBegin& clip) const { return outset(clip.outline.frame, 1); }
    std::optional<Rect> operator()(const ClipEnd&) const { return std::nullopt; }
};

} // namespace

std::optional<Rect> bounds(const SceneItem& item)
{
    return std::visit(ItemBounds{}, item);
}

std::optional<Rect> changedArea(const Scene& shown, const Scene& next)
{
    if (shown.size != next.size)
        return Rect{0, 0, next.size.width, next.size.height};
    const auto& before = shown.items;
    const auto& after = next.items;
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    std::optional<Rect> area;
    const auto add = [&area](const std::vector<SceneItem>& items, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (const auto ink = bounds(items[i]))
                area = area ? united(*area, *ink) : *ink;
    };
    add(before, head, before.size() - tail);
    add(after, head, after.size() - tail);
    return area;
}

} // namespace viewkit::SceneInk
