#pragma once

#include <vector>

#include "TimelineReloadPolicy.h"

// The entries a provider hands the host, in ascending date order, and when to ask again.
// Each entry shows from its own date until the next entry's date.
template <class Entry>
struct Timeline {
    std::vector<Entry> entries;
    TimelineReloadPolicy policy;
};
