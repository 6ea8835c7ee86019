#include "View.h"

#include "ModifierNode.h"

namespace viewkit {

namespace {

class EmptyNode final : public ViewNode {
public:
    std::unique_ptr<Element> resolve(const ResolveContext&) const override { return std::make_unique<EmptyElement>(); }
    void resolveInto(const ResolveContext&, ElementList&) const override {}
};

} // namespace

// Every absent view shares one node: it holds nothing, and absent views are common.
View::View()
{
    static const std::shared_ptr<const ViewNode> empty = std::make_shared<EmptyNode>();
    node_ = empty;
}

View::View(std::shared_ptr<const ViewNode> node) : node_(std::move(node)) {}

View View::foregroundStyle(const Style& style) const
{
    return environment(&Environment::foregroundStyle, style);
}

View View::font(const Font& font) const
{
    return environment(&Environment::font, font);
}

View View::lineLimit(std::optional<int> lines) const
{
    return environment(&Environment::lineLimit, lines);
}

View View::tracking(double points) const
{
    return environment(&Environment::tracking, points);
}

View View::textCase(TextCase textCase) const
{
    return environment(&Environment::textCase, textCase);
}

View View::opacity(double opacity) const
{
    return modifyingEnvironment([opacity](Environment& environment) { environment.opacity *= opacity; });
}

} // namespace viewkit
