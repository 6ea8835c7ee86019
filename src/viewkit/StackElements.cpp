#include "StackElements.h"

#include "ChildElement.h"

#include <algorithm>
#include <utility>

namespace viewkit {

StackElement::StackElement(Axis axis, int crossAlignment, double spacing, ElementList children)
    : axis_(axis), crossAlignment_(crossAlignment), spacing_(spacing), children_(std::move(children))
{
}

ProposedSize StackElement::childProposal(std::optional<double> along, std::optional<double> across) const
{
    return axis_ == Axis::horizontal ? ProposedSize{along, across} : ProposedSize{across, along};
}

const std::vector<StackElement::Share>& StackElement::allocate(const ProposedSize& proposal)
{
    if (sharedOut_ == proposal) {
        return shares_;
    }
    const std::size_t count = children_.size();
    shares_.resize(count);
    sharedOut_ = proposal;
    const std::optional<double> along = proposal.along(axis_);
    const std::optional<double> across = axis_ == Axis::horizontal ? proposal.height : proposal.width;
    if (!along) {
        for (std::size_t i = 0; i < count; ++i) {
            shares_[i].proposal = childProposal(std::nullopt, across);
            shares_[i].size = children_[i]->sizeThatFits(shares_[i].proposal);
        }
        return shares_;
    }
    // Flexibility: how much a child's length varies between the smallest and the largest
    // offer. The least flexible children choose first.
    order_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const double smallest = main(children_[i]->sizeThatFits(childProposal(0.0, across)));
        const double largest = main(children_[i]->sizeThatFits(childProposal(ProposedSize::infinity, across)));
        order_.emplace_back(largest - smallest, i);
    }
    // Spacers give way to their siblings: every other child chooses first (with the
    // spacers' minimum lengths kept back), and the spacers share what is left. So a title
    // beside a spacer keeps its full width while there is room for it.
    const auto choosesFirst = [&](const std::pair<double, std::size_t>& a, const std::pair<double, std::size_t>& b) {
        const bool spacerA = children_[a.second]->isSpacer();
        const bool spacerB = children_[b.second]->isSpacer();
        return spacerA != spacerB ? spacerB : a.first < b.first;
    };
    // Stacks have few children: sorted by insertion, stably, without a buffer.
    for (std::size_t i = 1; i < count; ++i) {
        for (std::size_t j = i; j > 0 && choosesFirst(order_[j], order_[j - 1]); --j) {
            std::swap(order_[j], order_[j - 1]);
        }
    }

    double reserved = 0;
    std::size_t spacers = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (children_[i]->isSpacer()) {
            reserved += main(children_[i]->sizeThatFits(childProposal(0.0, across)));
            ++spacers;
        }
    }
    double remaining = *along - spacing_ * static_cast<double>(count - 1) - reserved;
    std::size_t left = count - spacers;
    for (const auto& [flexibility, i] : order_) {
        if (left == 0) { // the first spacer: hand back what was kept for the spacers
            remaining += reserved;
            reserved = 0;
            left = spacers;
        }
        shares_[i].proposal = childProposal(std::max(0.0, remaining / static_cast<double>(left)), across);
        shares_[i].size = children_[i]->sizeThatFits(shares_[i].proposal);
        remaining -= main(shares_[i].size);
        --left;
    }
    return shares_;
}

Size StackElement::measure(const ProposedSize& proposal)
{
    if (children_.empty()) {
        return {};
    }
    double along = spacing_ * static_cast<double>(children_.size() - 1);
    double across = 0;
    for (const Share& share : allocate(proposal)) {
        along += main(share.size);
        across = std::max(across, cross(share.size));
    }
    return axis_ == Axis::horizontal ? Size{along, across} : Size{across, along};
}

void StackElement::render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out)
{
    const std::vector<Share>& shares = allocate(proposal);
    const double crossLength = axis_ == Axis::horizontal ? bounds.height : bounds.width;
    double cursor = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const Size size = shares[i].size;
        const double crossOffset = (crossLength - cross(size)) * crossAlignment_ / 2.0;
        const Rect frame = axis_ == Axis::horizontal ? Rect{bounds.x + cursor, bounds.y + crossOffset, size.width, size.height}
                                                     : Rect{bounds.x + crossOffset, bounds.y + cursor, size.width, size.height};
        children_[i]->render(frame, shares[i].proposal, out);
        cursor += main(size) + spacing_;
    }
}

ZStackElement::ZStackElement(Alignment alignment, ElementList children)
    : alignment_(alignment), children_(std::move(children))
{
}

Size ZStackElement::measure(const ProposedSize& proposal)
{
    Size result;
    for (const auto& child : children_) {
        const Size size = child->sizeThatFits(proposal);
        result = {std::max(result.width, size.width), std::max(result.height, size.height)};
    }
    return result;
}

void ZStackElement::render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out)
{
    for (const auto& child : children_) {
        child->render(alignedRect(bounds, child->sizeThatFits(proposal), alignment_), proposal, out);
    }
}

} // namespace viewkit
