#include "Shape.h"

#include "ViewNode.h"

#include <algorithm>
#include <optional>

namespace viewkit {

namespace {

// Shapes take the space they are offered; offered nothing, they are 10 × 10.
class ShapeElement final : public Element {
public:
    ShapeElement(Shape shape, std::optional<Color> fill, std::optional<Color> stroke, double lineWidth)
        : shape_(shape), fill_(fill), stroke_(stroke), lineWidth_(lineWidth)
    {
    }

    void render(const Rect& bounds, const ProposedSize&, SceneBuilder& out) override
    {
        ShapeOutline outline = shape_.outline(bounds);
        if (stroke_) {
            const double inset = lineWidth_ / 2;
            outline.frame = {outline.frame.x + inset, outline.frame.y + inset, std::max(0.0, outline.frame.width - lineWidth_),
                             std::max(0.0, outline.frame.height - lineWidth_)};
            outline.cornerRadius = std::max(0.0, outline.cornerRadius - inset);
        }
        out.add(ShapeItem{outline, fill_, stroke_, lineWidth_});
    }

protected:
    Size measure(const ProposedSize& proposal) override { return proposal.replacingUnspecified({10, 10}); }

private:
    Shape shape_;
    std::optional<Color> fill_;
    std::optional<Color> stroke_;
    double lineWidth_;
};

class ShapeNode final : public ViewNode {
public:
    ShapeNode(Shape shape, std::optional<Style> style, std::optional<double> borderWidth)
        : shape_(shape), style_(style), borderWidth_(borderWidth)
    {
    }

    std::unique_ptr<Element> resolve(const ResolveContext& context) const override
    {
        const Color color = style_.value_or(context.environment.foregroundStyle).resolve(context.environment);
        if (borderWidth_) {
            return std::make_unique<ShapeElement>(shape_, std::nullopt, color, *borderWidth_);
        }
        return std::make_unique<ShapeElement>(shape_, color, std::nullopt, 0);
    }

private:
    Shape shape_;
    std::optional<Style> style_;
    std::optional<double> borderWidth_;
};

} // namespace

ShapeOutline Shape::outline(const Rect& bounds) const
{
    if (kind != ShapeOutline::Kind::circle) {
        return {kind, bounds, cornerRadius};
    }
    const double side = std::min(bounds.width, bounds.height);
    return {kind,
            {bounds.x + (bounds.width - side) / 2, bounds.y + (bounds.height - side) / 2, side, side},
            side / 2};
}

View Shape::fill(const Style& style) const
{
    return View(std::make_shared<ShapeNode>(*this, style, std::nullopt));
}

View Shape::strokeBorder(const Style& style, double lineWidth) const
{
    return View(std::make_shared<ShapeNode>(*this, style, lineWidth));
}

Shape::operator View() const
{
    return View(std::make_shared<ShapeNode>(*this, std::nullopt, std::nullopt));
}

Shape Rectangle()
{
    return {ShapeOutline::Kind::rectangle, 0};
}

Shape RoundedRectangle(double cornerRadius)
{
    return {ShapeOutline::Kind::roundedRectangle, cornerRadius};
}

Shape Circle()
{
    return {ShapeOutline::Kind::circle, 0};
}

} // namespace viewkit
