#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "TimelineReloadPolicy.h"
#include "WidgetEntry.h"

// A timeline as the host runs it.
struct WidgetTimeline {
    std::vector<WidgetEntry> entries; // ascending by date
    TimelineReloadPolicy policy;

    // The entry shown at `at`: the one with the latest date not after `at`; the first
    // entry when every date is later; nothing when there are no entries.
    std::optional<std::size_t> entryIndex(Moment at) const;

    // The first entry date strictly after `at`, when the shown entry changes next.
    std::optional<Moment> nextChange(Moment at) const;

    // When to ask the provider again: the policy's date, the last entry's date for
    // `atEnd` (`at` itself when there are no entries), never for `never`.
    std::optional<Moment> reloadDate(Moment at) const;
};
