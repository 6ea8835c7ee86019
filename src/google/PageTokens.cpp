/*
 * Counts every page read, then refuses a repeated token or a page past the limit.
 */
#include "PageTokens.h"

#include "AgendaError.h"

bool PageTokens::advance(const std::optional<std::string>& next, const char* failure)
{
    ++pagesRead_;
    if (!next)
        return false;
    // With a limit of 3, a token on the third page throws.
    if (pagesRead_ >= maximumPages_ || !seen_.insert(*next).second)
        throw AgendaError::message(failure);
    return true;
}
