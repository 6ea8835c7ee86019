#pragma once

#include <optional>
#include <string>

// The token endpoint's answer to a code grant or a refresh.
struct GoogleToken {
    std::string access_token;
    std::optional<double> expires_in; // seconds the access token lives; fractions allowed
    std::optional<std::string> refresh_token; // sent on the code grant, sometimes on a refresh
    std::optional<std::string> scope;         // the granted scopes, separated by spaces

    // Longest lifetime taken from an answer: a day. Google's tokens live an hour; a
    // larger or absurd value must not keep a token in use for longer.
    static constexpr double maximumLifetime = 86400;

    // Seconds from the answer's arrival during which the access token is used: a minute
    // less than Google states (stated values clamped to 0…one day), or 3540 when it states
    // none. Negative when the token should not be used at all.
    double secondsOfUse() const;
};
