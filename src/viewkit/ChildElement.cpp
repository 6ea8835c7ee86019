#include "ChildElement.h"

namespace viewkit {

Rect alignedRect(const Rect& bounds, Size size, Alignment alignment)
{
    return {bounds.x + alignedOffset(alignment.horizontal, bounds.width, size.width),
            bounds.y + alignedOffset(alignment.vertical, bounds.height, size.height), size.width, size.height};
}

void ChildElement::renderAligned(const Rect& bounds, const ProposedSize& proposal, Alignment alignment,
                                 SceneBuilder& out)
{
    const Size size = child_->sizeThatFits(proposal);
    child_->render(alignedRect(bounds, size, alignment), proposal, out);
}

} // namespace viewkit
