#include "GeometryReader.h"

#include "ViewNode.h"

namespace viewkit {

namespace {

// The content function is shared by the node and its elements rather than copied into
// each: it holds whatever the content is built from, often a whole agenda.
using Content = std::shared_ptr<const std::function<View(Size)>>;

class GeometryReaderElement final : public Element {
public:
    GeometryReaderElement(Content content, ResolveContext context)
        : content_(std::move(content)), context_(std::move(context))
    {
    }

    void render(const Rect& bounds, const ProposedSize&, SceneBuilder& out) override
    {
        const std::unique_ptr<Element> element = (*content_)(bounds.size()).node().resolve(context_);
        const ProposedSize offer = ProposedSize::exactly(bounds.size());
        const Size size = element->sizeThatFits(offer);
        element->render({bounds.x, bounds.y, size.width, size.height}, offer, out);
    }

protected:
    Size measure(const ProposedSize& proposal) override { return proposal.replacingUnspecified({10, 10}); }

private:
    Content content_;
    ResolveContext context_;
};

class GeometryReaderNode final : public ViewNode {
public:
    explicit GeometryReaderNode(std::function<View(Size)> content)
        : content_(std::make_shared<const std::function<View(Size)>>(std::move(content)))
    {
    }

    std::unique_ptr<Element> resolve(const ResolveContext& context) const override
    {
        return std::make_unique<GeometryReaderElement>(content_, context.nested());
    }

private:
    Content content_;
};

} // namespace

View GeometryReader(std::function<View(Size size)> content)
{
    return View(std::make_shared<GeometryReaderNode>(std::move(content)));
}

} // namespace viewkit
