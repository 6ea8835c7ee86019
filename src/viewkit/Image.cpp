#include "Image.h"

#include "SystemSymbol.h"
#include "ViewNode.h"

namespace viewkit {

namespace {

// Stroke width of a symbol, as a fraction of its font size, by font weight.
double strokeFraction(Font::Weight weight)
{
    static const double fractions[] = {0.04, 0.05, 0.065, 0.08, 0.09, 0.105, 0.12, 0.135, 0.15};
    return fractions[static_cast<int>(weight)];
}

class ImageElement final : public Element {
public:
    ImageElement(std::optional<SystemSymbol> symbol, Font font, Color color, double lineHeight)
        : symbol_(std::move(symbol)), font_(font), color_(color), lineHeight_(lineHeight)
    {
    }

    void render(const Rect& bounds, const ProposedSize&, SceneBuilder& out) override
    {
        if (!symbol_) {
            return;
        }
        const double side = font_.size;
        const Rect box{bounds.x + (bounds.width - side) / 2, bounds.y + (bounds.height - side) / 2, side, side};
        const double lineWidth = strokeFraction(font_.weight) * font_.size;
        for (const SystemSymbol::Part& part : symbol_->parts) {
            PathItem item{part.path.mappedInto(box), std::nullopt, std::nullopt, part.filled ? 0.0 : lineWidth};
            (part.filled ? item.fill : item.stroke) = color_;
            out.add(std::move(item));
        }
    }

protected:
    // Symbols have one fixed size, whatever they are offered.
    Size measure(const ProposedSize&) override { return {font_.size * 1.15, lineHeight_}; }

private:
    std::optional<SystemSymbol> symbol_;
    Font font_;
    Color color_;
    double lineHeight_;
};

class ImageNode final : public ViewNode {
public:
    explicit ImageNode(std::string name) : name_(std::move(name)) {}

    std::unique_ptr<Element> resolve(const ResolveContext& context) const override
    {
        const Environment& environment = context.environment;
        return std::make_unique<ImageElement>(SystemSymbol::named(name_), environment.font,
                                              environment.foregroundStyle.resolve(environment),
                                              context.measurer->lineHeight(environment.font));
    }

private:
    std::string name_;
};

} // namespace

View Image(std::string systemName)
{
    return View(std::make_shared<ImageNode>(std::move(systemName)));
}

} // namespace viewkit
