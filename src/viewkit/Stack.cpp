#include "Stack.h"

#include "ContainerNode.h"
#include "StackElements.h"

namespace viewkit {

std::unique_ptr<Element> ContainerNode::resolve(const ResolveContext& context) const
{
    return make_(resolveChildren(children_, context, stackAxis_));
}

ElementList ContainerNode::resolveChildren(const std::vector<View>& children, const ResolveContext& context,
                                           std::optional<Axis> axis)
{
    ResolveContext inner = context.nested();
    inner.stackAxis = axis;
    ElementList elements;
    elements.reserve(children.size());
    for (const View& child : children) {
        child.node().resolveInto(inner, elements);
    }
    return elements;
}

namespace {

View stack(Axis axis, int crossAlignment, std::optional<double> spacing, std::vector<View> children)
{
    const double gap = spacing.value_or(defaultStackSpacing);
    return View(std::make_shared<ContainerNode>(std::move(children), axis, [axis, crossAlignment, gap](ElementList elements) {
        return std::make_unique<StackElement>(axis, crossAlignment, gap, std::move(elements));
    }));
}

} // namespace

View VStack(const VStackOptions& options, std::vector<View> children)
{
    return stack(Axis::vertical, static_cast<int>(options.alignment), options.spacing, std::move(children));
}

View VStack(std::vector<View> children)
{
    return VStack(VStackOptions{}, std::move(children));
}

View HStack(const HStackOptions& options, std::vector<View> children)
{
    return stack(Axis::horizontal, static_cast<int>(options.alignment), options.spacing, std::move(children));
}

View HStack(std::vector<View> children)
{
    return HStack(HStackOptions{}, std::move(children));
}

View ZStack(Alignment alignment, std::vector<View> children)
{
    return View(std::make_shared<ContainerNode>(std::move(children), std::nullopt, [alignment](ElementList elements) {
        return std::make_unique<ZStackElement>(alignment, std::move(elements));
    }));
}

View ZStack(std::vector<View> children)
{
    return ZStack(Alignment::center(), std::move(children));
}

} // namespace viewkit
