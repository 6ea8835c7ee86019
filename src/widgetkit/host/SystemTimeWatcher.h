#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <string>

#include "SystemTimeSources.h"

// Notices when the time the widgets show has gone wrong: the wall clock was set back, or
// set forward beyond what the time passed explains, or the system's zone changed. It
// compares the wall clock with the monotonic clock at every check, and the zone with the
// one seen before; it checks every few seconds, and soon after the zone setting's folder
// changes or the time settings service says the zone changed. Each change is said once:
// the readings it was found in are the next check's starting point.
//
// A resume from sleep looks like a wall clock set forward by the time asleep (the
// monotonic clock stands still meanwhile); it is said like one, which is what the widgets
// need after a long sleep too.
class SystemTimeWatcher : public QObject {
    Q_OBJECT

public:
    // How often the clocks and the zone are compared, in milliseconds.
    static constexpr int checkInterval = 10000;
    // The wall clock may run ahead of the monotonic one by this much between checks
    // before it counts as set forward: widgets move on at their entries' dates anyway, and
    // a time service may correct the clock by a little.
    static constexpr double largestStepForward = 180;
    // Any step back counts; this much only covers the two clocks being read one after the
    // other.
    static constexpr double largestStepBack = 0.5;
    // How long after a sign of a new zone the zone is read, in milliseconds, so that a
    // setting replaced in several steps, and announced besides, is read once, when done.
    static constexpr int settleTime = 300;

    // Checks every `checkEvery` milliseconds besides the checks that signs of a new zone
    // start.
    explicit SystemTimeWatcher(SystemTimeSources sources, int checkEvery = checkInterval, QObject* parent = nullptr);

    // Whether the time settings service's announcements are listened to.
    bool hearsTimeSettings() const { return hearsTimeSettings_; }

    // Compares the clocks and the zone with the last check, and says `changed` once when
    // either moved.
    void check();

signals:
    // The wall clock jumped or the zone changed: every widget's timeline is out of date.
    void changed();

private slots:
    void timeSettingsChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void watchZoneSetting();
    void listenToTimeSettings();
    // Checks once the settle time has passed since the first sign that has not been
    // checked yet.
    void checkSoon();

    SystemTimeSources sources_;
    Moment wall_;
    double monotonic_ = 0;
    std::string zone_;
    QTimer checks_;
    QTimer settle_;
    QFileSystemWatcher settingFolder_;
    bool hearsTimeSettings_ = false;
};
