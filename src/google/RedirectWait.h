#pragma once

#include <string>

#include "SignInWait.h"

// A sign-in waiting for Google's redirect to its loopback listener: ends with the
// authorization code the redirect brought, or with the error that ended the sign-in first
// (declined, timed out, cancelled, the browser or the listener failed).
class RedirectWait final : public SignInWait {
public:
    using SignInWait::SignInWait;

    // Google's redirect brought `code`.
    void received(std::string code);

    // The authorization code; throws the error that ended the sign-in.
    Awaiter<RedirectWait> wait() { return Awaiter<RedirectWait>(self<RedirectWait>()); }

private:
    friend class Awaiter<RedirectWait>;
    std::string outcome() const { return code_; }

    std::string code_;
};
