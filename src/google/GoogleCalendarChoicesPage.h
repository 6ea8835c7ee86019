#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GoogleCalendarChoice.h"

// One page of the account's calendar list.
struct GoogleCalendarChoicesPage {
    std::vector<GoogleCalendarChoice> items;  // an answer without items is an empty page
    std::optional<std::string> nextPageToken; // present while further pages follow
};
