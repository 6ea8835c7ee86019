#pragma once

#include "ProposedSize.h"
#include "SceneBuilder.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace viewkit {

// A view resolved in its environment: the node of the layout pass. A parent proposes a
// size, the element chooses its own, and the parent then places it by rendering it into
// bounds of that size. Elements are built afresh for every layout and never shared.
class Element {
public:
    virtual ~Element() = default;

    // Elements are made in the layout's arena while one is open (LayoutArena).
    static void* operator new(std::size_t size);
    static void operator delete(void* pointer) noexcept;

    // The size this element chooses for `proposal`. Parents ask several times with the
    // same proposals (a stack asks each child for its smallest and largest length before
    // it shares the space out), so every answer is remembered for the element's life,
    // which is one layout pass.
    Size sizeThatFits(const ProposedSize& proposal);

    // Draws the element into `bounds`, whose size is what sizeThatFits(proposal) chose.
    virtual void render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out) = 0;

    // Spacers take what a stack leaves along its axis and nothing across it.
    virtual bool isSpacer() const { return false; }

protected:
    virtual Size measure(const ProposedSize& proposal) = 0;

private:
    struct Answer {
        ProposedSize proposal;
        Size size;
    };
    // The first answers are kept in the element itself: most elements are asked about
    // no more than these, and a layout makes many elements. Further ones go to `moreAnswers_`.
    static constexpr std::size_t keptAnswers = 4;
    std::array<Answer, keptAnswers> answers_{};
    std::size_t answerCount_ = 0;
    std::vector<Answer> moreAnswers_;
};

using ElementList = std::vector<std::unique_ptr<Element>>;

// An element that draws nothing and takes no space: an absent view.
class EmptyElement final : public Element {
public:
    void render(const Rect&, const ProposedSize&, SceneBuilder&) override {}

protected:
    Size measure(const ProposedSize&) override { return {}; }
};

} // namespace viewkit
