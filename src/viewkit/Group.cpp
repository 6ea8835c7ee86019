#include "Group.h"

#include "ContainerNode.h"
#include "StackElements.h"

namespace viewkit {

namespace {

class GroupNode final : public ViewNode {
public:
    explicit GroupNode(std::vector<View> children) : children_(std::move(children)) {}

    std::unique_ptr<Element> resolve(const ResolveContext& context) const override
    {
        return std::make_unique<ZStackElement>(Alignment::center(),
                                               ContainerNode::resolveChildren(children_, context, std::nullopt));
    }

    void resolveInto(const ResolveContext& context, ElementList& out) const override
    {
        for (const View& child : children_) {
            child.node().resolveInto(context, out);
        }
    }

private:
    std::vector<View> children_;
};

} // namespace

View Group(std::vector<View> children)
{
    return View(std::make_shared<GroupNode>(std::move(children)));
}

} // namespace viewkit
