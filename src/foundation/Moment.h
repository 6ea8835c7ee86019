#pragma once

#include <chrono>
#include <compare>
#include <string>

// An absolute instant with sub-second precision. It counts seconds since the reference
// date 2001-01-01T00:00:00Z, which is also how the agenda file stores it.
class Moment {
public:
    // Seconds between the Unix epoch and the reference date.
    static constexpr double referenceToUnix = 978307200.0;
    // The largest distance from the reference date that a stored moment may have
    // (about 3,000 years); anything further is treated as corrupt data.
    static constexpr double maximumMagnitude = 1.0e11;

    constexpr Moment() = default;

    static constexpr Moment sinceReference(double seconds) { return Moment(seconds); }
    static constexpr Moment sinceUnixEpoch(double seconds) { return Moment(seconds - referenceToUnix); }
    static Moment now();

    // True when `seconds` since the reference date is a finite value in the stored range.
    static bool isRepresentable(double seconds);

    constexpr double secondsSinceReference() const { return seconds_; }
    constexpr double secondsSinceUnixEpoch() const { return seconds_ + referenceToUnix; }

    // The whole second that contains this moment (rounded towards the past).
    std::chrono::sys_seconds floorSeconds() const;

    // "2026-03-02T09:30:00Z", with fractions when the moment has them; for logs and tests.
    std::string iso8601() const;

    constexpr Moment operator+(double seconds) const { return Moment(seconds_ + seconds); }
    constexpr Moment operator-(double seconds) const { return Moment(seconds_ - seconds); }
    constexpr double operator-(Moment other) const { return seconds_ - other.seconds_; }
    constexpr auto operator<=>(const Moment&) const = default;

private:
    constexpr explicit Moment(double seconds) : seconds_(seconds) {}
    double seconds_ = 0;
};
