/*
 * Builds the real time sources: Moment::now for the wall clock, steady_clock seconds as a double,
 * the process's current zone, the zone setting file and the system bus.
 */
#include "SystemTimeSources.h"

#include <chrono>

#include "Calendar.h"
#include "SystemZone.h"

SystemTimeSources SystemTimeSources::system()
{
    return SystemTimeSources{
        [] { return Moment::now(); },
        [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        },
        [] { return Calendar::currentZoneID(); },
        SystemZone::settingFile(),
        QDBusConnection::systemBus(),
    };
}
