#include "SystemTimeWatcher.h"

#include <utility>

namespace {

// The time settings service of systemd (timedated) and the property that holds the zone.
const QString timeSettingsService = QStringLiteral("org.freedesktop.timedate1");
const QString timeSettingsPath = QStringLiteral("/org/freedesktop/timedate1");
const QString zoneProperty = QStringLiteral("Timezone");

} // namespace

SystemTimeWatcher::SystemTimeWatcher(SystemTimeSources sources, int checkEvery, QObject* parent)
    : QObject(parent),
      sources_(std::move(sources)),
      wall_(sources_.wallClock()),
      monotonic_(sources_.monotonicClock()),
      zone_(sources_.zoneID())
{
    connect(&checks_, &QTimer::timeout, this, &SystemTimeWatcher::check);
    checks_.start(checkEvery);
    settle_.setSingleShot(true);
    settle_.setInterval(settleTime);
    connect(&settle_, &QTimer::timeout, this, &SystemTimeWatcher::check);
    watchZoneSetting();
    listenToTimeSettings();
}

void SystemTimeWatcher::watchZoneSetting()
{
    if (sources_.zoneSettingFile.empty())
        return;
    // The setting is replaced rather than written (a new link renamed over the old one),
    // so its folder is watched, not the file: a watch on the file would follow the link to
    // the old zone's file, which never changes.
    settingFolder_.addPath(QString::fromStdString(sources_.zoneSettingFile.parent_path().string()));
    connect(&settingFolder_, &QFileSystemWatcher::directoryChanged, this, &SystemTimeWatcher::checkSoon);
}

void SystemTimeWatcher::listenToTimeSettings()
{
    if (!sources_.timeSettingsBus || !sources_.timeSettingsBus->isConnected())
        return;
    // The match names the service, so the bus delivers the signal of whoever owns that
    // name and nobody else's. The service need not run: it starts when asked to change a
    // setting, and then announces the change.
    hearsTimeSettings_ = sources_.timeSettingsBus->connect(
        timeSettingsService, timeSettingsPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"), this,
        SLOT(timeSettingsChanged(QString, QVariantMap, QStringList)));
}

void SystemTimeWatcher::timeSettingsChanged(const QString& interface, const QVariantMap& changed,
                                            const QStringList& invalidated)
{
    if (interface == timeSettingsService && (changed.contains(zoneProperty) || invalidated.contains(zoneProperty)))
        checkSoon();
}

void SystemTimeWatcher::checkSoon()
{
    // Further signs during the wait are part of the same change.
    if (!settle_.isActive())
        settle_.start();
}

void SystemTimeWatcher::check()
{
    const Moment wall = sources_.wallClock();
    const double monotonic = sources_.monotonicClock();
    std::string zone = sources_.zoneID();
    // How far the wall clock moved beyond the time that passed.
    const double step = (wall - wall_) - (monotonic - monotonic_);
    const bool jumped = step < -largestStepBack || step > largestStepForward;
    const bool moved = zone != zone_;
    wall_ = wall;
    monotonic_ = monotonic;
    zone_ = std::move(zone);
    if (jumped || moved)
        emit changed();
}
