#pragma once

#include <optional>

#include "Moment.h"

// When the host asks a widget's provider for its next timeline: after the last entry's
// date, at a given date, or only when someone asks for a reload.
struct TimelineReloadPolicy {
    enum class Kind { atEnd, after, never };

    Kind kind = Kind::atEnd;
    std::optional<Moment> date; // set for `after`

    static TimelineReloadPolicy atEnd() { return {Kind::atEnd, std::nullopt}; }
    static TimelineReloadPolicy after(Moment date) { return {Kind::after, date}; }
    static TimelineReloadPolicy never() { return {Kind::never, std::nullopt}; }

    bool operator==(const TimelineReloadPolicy&) const = default;
};
