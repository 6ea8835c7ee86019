#include "Element.h"

#include "LayoutArena.h"

#include <algorithm>

namespace viewkit {

void* Element::operator new(std::size_t size)
{
    return LayoutArena::allocate(size);
}

void Element::operator delete(void* pointer) noexcept
{
    LayoutArena::release(pointer);
}

Size Element::sizeThatFits(const ProposedSize& proposal)
{
    // An element is asked about a handful of proposals: a linear search beats hashing.
    const auto known = [&proposal](const Answer& answer) { return answer.proposal == proposal; };
    const auto kept = answers_.begin() + static_cast<std::ptrdiff_t>(answerCount_);
    if (const auto found = std::find_if(answers_.begin(), kept, known); found != kept) {
        return found->size;
    }
    if (const auto found = std::find_if(moreAnswers_.begin(), moreAnswers_.end(), known); found != moreAnswers_.end()) {
        return found->size;
    }
    const Size size = measure(proposal);
    if (answerCount_ < keptAnswers) {
        answers_[answerCount_++] = {proposal, size};
    } else {
        if (moreAnswers_.empty()) {
            moreAnswers_.reserve(keptAnswers * 2);
        }
        moreAnswers_.push_back({proposal, size});
    }
    return size;
}

} // namespace viewkit
