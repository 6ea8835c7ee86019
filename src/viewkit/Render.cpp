#include "Render.h"

#include "ChildElement.h"
#include "LayoutArena.h"
#include "ViewNode.h"

namespace viewkit {

Scene render(const View& view, Size size, const TextMeasurer& measurer, const Environment& environment)
{
    const LayoutArena arena; // outlives every element below
    const ResolveContext context{environment, &measurer, std::nullopt};
    const std::unique_ptr<Element> root = view.node().resolve(context);
    const ProposedSize offer = ProposedSize::exactly(size);
    SceneBuilder builder(size);
    root->render(alignedRect({0, 0, size.width, size.height}, root->sizeThatFits(offer), Alignment::center()), offer,
                 builder);
    return std::move(builder).finish();
}

Size measure(const View& view, const ProposedSize& proposal, const TextMeasurer& measurer, const Environment& environment)
{
    const LayoutArena arena;
    return view.node().resolve({environment, &measurer, std::nullopt})->sizeThatFits(proposal);
}

} // namespace viewkit
