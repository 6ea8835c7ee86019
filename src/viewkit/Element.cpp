#include "Element.h"

namespace viewkit {

Size Element::sizeThatFits(const ProposedSize& proposal)
{
    for (std::size_t i = 0; i < answerCount_; ++i) {
        if (answers_[i].proposal == proposal) {
            return answers_[i].size;
        }
    }
    const Size size = measure(proposal);
    answers_[nextAnswer_] = {proposal, size};
    nextAnswer_ = (nextAnswer_ + 1) % answers_.size();
    answerCount_ = std::min(answerCount_ + 1, answers_.size());
    return size;
}

} // namespace viewkit
