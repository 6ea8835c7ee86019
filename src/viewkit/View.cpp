#include "View.h"

#include "ModifierNode.h"

namespace viewkit {

namespace {

class EmptyNode final : public ViewNode {
public:
    std::unique_ptr<Element> resolve(const ResolveContext&) const override { return std::make_unique<EmptyElement>(); }
    void resolveInto(const ResolveContext&, ElementList&) const override {}
};

class CompositeNode final : public ViewNode {
public:
    explicit CompositeNode(std::function<View(const Environment&)> body) : body_(std::move(body)) {}

    std::unique_ptr<Element> resolve(const ResolveContext& context) const override
    {
        return body_(context.environment).node().resolve(context);
    }
    void resolveInto(const ResolveContext& context, ElementList& out) const override
    {
        body_(context.environment).node().resolveInto(context, out);
    }

private:
    std::function<View(const Environment&)> body_;
};

} // namespace

namespace detail {
std::shared_ptr<const ViewNode> compositeNode(std::function<View(const Environment&)> body)
{
    return std::make_shared<CompositeNode>(std::move(body));
}
} // namespace detail

View::View() : node_(std::make_shared<EmptyNode>()) {}

View::View(std::shared_ptr<const ViewNode> node) : node_(std::move(node)) {}

std::unique_ptr<Element> ModifierNode::resolve(const ResolveContext& context) const
{
    return wrap_(child_.node().resolve(context.nested()), context);
}

ResolveContext EnvironmentNode::changed(const ResolveContext& context) const
{
    ResolveContext result = context;
    change_(result.environment);
    return result;
}

std::unique_ptr<Element> EnvironmentNode::resolve(const ResolveContext& context) const
{
    return child_.node().resolve(changed(context));
}

void EnvironmentNode::resolveInto(const ResolveContext& context, ElementList& out) const
{
    child_.node().resolveInto(changed(context), out);
}

View modified(const View& view, ModifierNode::Wrap wrap)
{
    return View(std::make_shared<ModifierNode>(view, std::move(wrap)));
}

View View::modifyingEnvironment(std::function<void(Environment&)> change) const
{
    return View(std::make_shared<EnvironmentNode>(*this, std::move(change)));
}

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
