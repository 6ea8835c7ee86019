#include "GoogleCalendarChoice.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include <unicode/coll.h>
#include <unicode/locid.h>

namespace {

// The user's collation at secondary strength: accents count, letter case does not. The
// C and POSIX locales order by code point, capitals apart from small letters, which would
// make letter case count; they name no language, so the root collation stands in for them.
std::unique_ptr<icu::Collator> caseInsensitiveCollator()
{
    icu::Locale locale = icu::Locale::getDefault();
    if (std::string_view(locale.getName()) == "en_US_POSIX")
        locale = icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status) || !collator)
        return nullptr;
    collator->setStrength(icu::Collator::SECONDARY);
    return collator;
}

} // namespace

void GoogleCalendarChoice::sort(std::vector<GoogleCalendarChoice>& choices)
{
    const auto collator = caseInsensitiveCollator();
    const auto titleBefore = [&](const std::string& a, const std::string& b) {
        if (!collator)
            return a < b;
        UErrorCode status = U_ZERO_ERROR;
        return collator->compareUTF8(a, b, status) == UCOL_LESS;
    };
    std::stable_sort(choices.begin(), choices.end(), [&](const GoogleCalendarChoice& a, const GoogleCalendarChoice& b) {
        const bool aPrimary = a.primary == true;
        const bool bPrimary = b.primary == true;
        if (aPrimary != bPrimary)
            return aPrimary;
        return titleBefore(a.summary, b.summary);
    });
}
