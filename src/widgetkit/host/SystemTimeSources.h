#pragma once

#include <QDBusConnection>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Moment.h"

// What the host reads to notice that the time its widgets show has gone wrong: the wall
// clock, a monotonic clock to measure it against, and the system's zone with where its
// changes are announced. Tests pass clocks, zones and a bus of their own.
struct SystemTimeSources {
    // The wall clock, which the user, a time service or a resume from sleep may set.
    std::function<Moment()> wallClock;
    // Seconds on a clock that only runs forward at the pace of real time and stands still
    // while the machine sleeps.
    std::function<double()> monotonicClock;
    // The identifier of the zone the widgets are drawn in when their agenda names none.
    std::function<std::string()> zoneID;
    // The file whose change may set a new zone, watched so that the change is seen at once;
    // empty for none (the zone is compared at every check all the same).
    std::filesystem::path zoneSettingFile;
    // The bus on which the system's time settings service announces a new zone, listened
    // to for the same reason; none for none.
    std::optional<QDBusConnection> timeSettingsBus;

    // The system's: the wall clock, CLOCK_MONOTONIC, the process's current zone, the
    // system's zone setting and the system bus.
    static SystemTimeSources system();
};
