#pragma once

#include "Alignment.h"
#include "Element.h"

#include <optional>
#include <utility>
#include <vector>

namespace viewkit {

// The element of a horizontal or vertical stack.
class StackElement final : public Element {
public:
    // `crossAlignment`: 0 start, 1 centre, 2 end across the axis.
    StackElement(Axis axis, int crossAlignment, double spacing, ElementList children);

    void render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out) override;

protected:
    Size measure(const ProposedSize& proposal) override;

private:
    struct Share {
        ProposedSize proposal;
        Size size;
    };
    // What each child is offered, and chooses, when the stack is offered `proposal`: the
    // stack's own list, valid until the stack is offered another proposal.
    const std::vector<Share>& allocate(const ProposedSize& proposal);
    ProposedSize childProposal(std::optional<double> along, std::optional<double> across) const;
    double main(Size size) const { return axis_ == Axis::horizontal ? size.width : size.height; }
    double cross(Size size) const { return axis_ == Axis::horizontal ? size.height : size.width; }

    Axis axis_;
    int crossAlignment_;
    double spacing_;
    ElementList children_;
    // The shares for `sharedOut_` (rendering repeats the last proposal measured), and the
    // order the children choose in; kept so that each layout of the stack allocates them once.
    std::vector<Share> shares_;
    std::optional<ProposedSize> sharedOut_;
    std::vector<std::pair<double, std::size_t>> order_;
};

// The element of an overlay stack, and of a group that is not inside a stack.
class ZStackElement final : public Element {
public:
    ZStackElement(Alignment alignment, ElementList children);

    void render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out) override;

protected:
    Size measure(const ProposedSize& proposal) override;

private:
    Alignment alignment_;
    ElementList children_;
};

} // namespace viewkit
