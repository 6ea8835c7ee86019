/*
 * Picks the sign-in note from two brand switches; testing outranks pending verification, so both
 * true gives early access.
 */
#include "GoogleAccessNote.h"

#include "TamselBrand.h"

GoogleAccessNote GoogleAccessNotes::choose(bool testing, bool verificationPending)
{
    if (testing)
        return GoogleAccessNote::earlyAccess;
    return verificationPending ? GoogleAccessNote::verificationPending : GoogleAccessNote::none;
}

GoogleAccessNote GoogleAccessNotes::current()
{
    return choose(TamselBrand::googleTesting(), TamselBrand::googleVerificationPending());
}
