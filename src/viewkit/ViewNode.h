#pragma once

#include "Element.h"
#include "ResolveContext.h"

namespace viewkit {

// What a View value holds: an immutable description that resolves into layout elements.
class ViewNode {
public:
    virtual ~ViewNode() = default;

    // The element of this view in `context`.
    virtual std::unique_ptr<Element> resolve(const ResolveContext& context) const = 0;

    // Appends the elements this view contributes to a stack's children. A view is one
    // child; groups, lists and absent views contribute their own children (or none), and
    // views that only change the environment pass their child's contribution through.
    virtual void resolveInto(const ResolveContext& context, ElementList& out) const
    {
        out.push_back(resolve(context));
    }
};

} // namespace viewkit
