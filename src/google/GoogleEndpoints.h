#pragma once

#include <string>

// Where the application reaches Google: the OAuth 2.0 authorisation page and token
// endpoint, and the base of the Calendar API version 3 (ending in "/", request paths are
// appended to it). Google's own addresses unless a test points them at a server of its own.
struct GoogleEndpoints {
    std::string authorization = "https://accounts.google.com/o/oauth2/v2/auth";
    std::string token = "https://oauth2.googleapis.com/token";
    std::string calendarAPI = "https://www.googleapis.com/calendar/v3/";

    bool operator==(const GoogleEndpoints&) const = default;
};
