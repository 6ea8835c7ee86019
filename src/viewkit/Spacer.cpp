#include "Spacer.h"

#include "ViewNode.h"

#include <algorithm>

namespace viewkit {

namespace {

class SpacerElement final : public Element {
public:
    SpacerElement(double minLength, std::optional<Axis> axis) : minLength_(minLength), axis_(axis) {}

    void render(const Rect&, const ProposedSize&, SceneBuilder&) override {}
    bool isSpacer() const override { return true; }

protected:
    Size measure(const ProposedSize& proposal) override
    {
        const double width = std::max(minLength_, proposal.width.value_or(minLength_));
        const double height = std::max(minLength_, proposal.height.value_or(minLength_));
        if (!axis_) {
            return {width, height};
        }
        return *axis_ == Axis::horizontal ? Size{width, 0} : Size{0, height};
    }

private:
    double minLength_;
    std::optional<Axis> axis_;
};

class SpacerNode final : public ViewNode {
public:
    explicit SpacerNode(double minLength) : minLength_(minLength) {}

    std::unique_ptr<Element> resolve(const ResolveContext& context) const override
    {
        return std::make_unique<SpacerElement>(minLength_, context.stackAxis);
    }

private:
    double minLength_;
};

} // namespace

View Spacer(double minLength)
{
    return View(std::make_shared<SpacerNode>(minLength));
}

} // namespace viewkit
