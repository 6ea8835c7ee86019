/*
 * Derives an access token's seconds of use; for example, 3600 gives 3540.
 */
#include "GoogleToken.h"

#include <algorithm>

double GoogleToken::secondsOfUse() const
{
    if (!expires_in)
        return 3540;
    return std::clamp(*expires_in, 0.0, maximumLifetime) - 60;
}
