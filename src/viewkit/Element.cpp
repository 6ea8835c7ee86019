#include "Element.h"

namespace viewkit {

Size Element::sizeThatFits(const ProposedSize& proposal)
{
    // An element is asked about a handful of proposals: a linear search beats hashing.
    for (const Answer& answer : answers_) {
        if (answer.proposal == proposal) {
            return answer.size;
        }
    }
    const Size size = measure(proposal);
    // Room for the handful at once, rather than growing one answer at a time.
    constexpr std::size_t usualAnswers = 4;
    if (answers_.empty()) {
        answers_.reserve(usualAnswers);
    }
    answers_.push_back({proposal, size});
    return size;
}

} // namespace viewkit
