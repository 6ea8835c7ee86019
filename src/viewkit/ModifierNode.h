#pragma once

#include "View.h"
#include "ViewNode.h"

#include <functional>

namespace viewkit {

// A view that wraps one child element in an element of its own (a frame, a padding, a
// clip...). The wrapped child is no longer a direct child of any stack.
class ModifierNode final : public ViewNode {
public:
    using Wrap = std::function<std::unique_ptr<Element>(std::unique_ptr<Element> child, const ResolveContext& context)>;

    ModifierNode(View child, Wrap wrap) : child_(std::move(child)), wrap_(std::move(wrap)) {}

    std::unique_ptr<Element> resolve(const ResolveContext& context) const override;

private:
    View child_;
    Wrap wrap_;
};

// A view that only changes the environment of its child; it is transparent to stacks.
class EnvironmentNode final : public ViewNode {
public:
    EnvironmentNode(View child, std::function<void(Environment&)> change)
        : child_(std::move(child)), change_(std::move(change))
    {
    }

    std::unique_ptr<Element> resolve(const ResolveContext& context) const override;
    void resolveInto(const ResolveContext& context, ElementList& out) const override;

private:
    ResolveContext changed(const ResolveContext& context) const;

    View child_;
    std::function<void(Environment&)> change_;
};

// Wraps `view` with `wrap`.
View modified(const View& view, ModifierNode::Wrap wrap);

} // namespace viewkit
