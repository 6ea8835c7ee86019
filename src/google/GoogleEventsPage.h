#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GoogleEvent.h"

// One page of the Calendar API's events list.
struct GoogleEventsPage {
    std::vector<GoogleEvent> items;           // an answer without items is an empty page
    std::optional<std::string> nextPageToken; // present while further pages follow
};
