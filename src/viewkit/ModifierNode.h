#pragma once

#include "View.h"
#include "ViewNode.h"

#include <concepts>
#include <type_traits>
#include <utility>

namespace viewkit {

// A view that wraps one child element in an element of its own (a frame, a padding, a
// clip...). The wrapped child is no longer a direct child of any stack. `Wrap` is held in
// the node itself, so that a modifier costs one allocation, not one for the node and one
// for a type-erased function: layouts make many of them.
template <class Wrap>
    requires std::invocable<const Wrap&, std::unique_ptr<Element>, const ResolveContext&>
class ModifierNode final : public ViewNode {
public:
    ModifierNode(View child, Wrap wrap) : child_(std::move(child)), wrap_(std::move(wrap)) {}

    std::unique_ptr<Element> resolve(const ResolveContext& context) const override
    {
        return wrap_(child_.node().resolve(context.nested()), context);
    }

private:
    View child_;
    Wrap wrap_;
};

// Wraps `view` with `wrap`, a callable taking the child's element and the context and
// returning the wrapping element.
template <class Wrap>
View modified(const View& view, Wrap wrap)
{
    return View(std::make_shared<ModifierNode<std::decay_t<Wrap>>>(view, std::move(wrap)));
}

} // namespace viewkit
