#pragma once

#include <stdexcept>

// A request to Google that failed in transport (no network, no answer in time, a broken
// connection), described in the network layer's own words.
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
