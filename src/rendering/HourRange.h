#pragma once

#include <cstdint>

// An inclusive range of whole hours of a day, the visible hours of a timeline: from the
// line at `lower`:00 to the line at `upper`:00. The layouts keep both within 0...24 with
// `upper` above `lower`.
struct HourRange {
    std::int64_t lower = 8;
    std::int64_t upper = 21;

    bool operator==(const HourRange&) const = default;
};
