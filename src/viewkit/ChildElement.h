#pragma once

#include "Alignment.h"
#include "Element.h"

namespace viewkit {

// An element built around one child element.
class ChildElement : public Element {
public:
    explicit ChildElement(std::unique_ptr<Element> child) : child_(std::move(child)) {}

protected:
    // Places the child, sized for `proposal`, at `alignment` inside `bounds`.
    void renderAligned(const Rect& bounds, const ProposedSize& proposal, Alignment alignment, SceneBuilder& out);

    Element& child() { return *child_; }

private:
    std::unique_ptr<Element> child_;
};

// Where an element of `size` sits at `alignment` inside `bounds` (it may overflow them).
Rect alignedRect(const Rect& bounds, Size size, Alignment alignment);

} // namespace viewkit
