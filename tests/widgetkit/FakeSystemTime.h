#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "SystemTimeSources.h"
#include "TestSupport.h"

// A wall clock and a monotonic clock that move only when a test moves them, and a zone,
// as the sources of the host's watch on the system's time.
struct FakeSystemTime {
    Moment wall = testing_support::utc(2026, 3, 29, 12);
    double monotonic = 5000;
    std::string zone = "Europe/Berlin";

    // Time passes: both clocks move on together.
    void pass(double seconds)
    {
        wall = wall + seconds;
        monotonic += seconds;
    }

    // Sources that read this object, which must outlive them, with the zone setting file
    // and the time settings bus given.
    SystemTimeSources sources(std::filesystem::path settingFile = {},
                              std::optional<QDBusConnection> timeSettingsBus = std::nullopt)
    {
        return SystemTimeSources{[this] { return wall; }, [this] { return monotonic; }, [this] { return zone; },
                                 std::move(settingFile), std::move(timeSettingsBus)};
    }
};
