// The host's watch on the clock and the zone, with clocks and zones of the test's own.
// The test runs on a session bus of its own, which stands in for the system bus.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>

#include "FakeSystemTime.h"
#include "OffscreenApplicationTest.h"
#include "SystemTimeWatcher.h"
#include "SystemZone.h"
#include "TestSupport.h"

namespace {

// Long enough that no check of the watcher's own comes between a test's steps.
constexpr int rarely = 3600 * 1000;

class SystemTimeWatcherTest : public OffscreenApplicationTest {};

// Says on `bus`, as the time settings service does, that its properties changed.
void announce(QDBusConnection& bus, const QVariantMap& changed, const QStringList& invalidated = {})
{
    auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/timedate1"),
                                             QStringLiteral("org.freedesktop.DBus.Properties"),
                                             QStringLiteral("PropertiesChanged"));
    signal << QStringLiteral("org.freedesktop.timedate1") << changed << invalidated;
    ASSERT_TRUE(bus.send(signal));
}

TEST_F(SystemTimeWatcherTest, AClockSetBackOrFarForwardIsOneChange)
{
    constexpr double day = 86400;
    struct Case {
        const char* why;
        double step;     // how far the wall clock is set, beyond the time that passes
        double asleep;   // time that passes on the wall clock only
        int changes;
    } cases[] = {
        {"time passes", 0, 0, 0},
        {"set back a day", -day, 0, 1},
        {"set back nine months", -275 * day, 0, 1},
        {"set back two seconds", -2, 0, 1},
        {"the clocks read a moment apart", -0.2, 0, 0},
        {"a time service's correction forward", 20, 0, 0},
        {"set forward a minute", 60, 0, 0},
        {"set forward ten minutes", 600, 0, 1},
        {"set forward a day", day, 0, 1},
        {"an hour asleep", 0, 3600, 1},
    };
    for (const auto& c : cases) {
        FakeSystemTime time;
        SystemTimeWatcher watcher(time.sources(), rarely);
        QSignalSpy changed(&watcher, &SystemTimeWatcher::changed);
        time.pass(SystemTimeWatcher::checkInterval / 1000.0);
        time.wall = time.wall + c.step + c.asleep;
        watcher.check();
        EXPECT_EQ(changed.count(), c.changes) << c.why;
        // The change is said once: the clocks then run on together.
        time.pass(SystemTimeWatcher::checkInterval / 1000.0);
        watcher.check();
        watcher.check();
        EXPECT_EQ(changed.count(), c.changes) << c.why << ", checked again";
    }
}

TEST_F(SystemTimeWatcherTest, ANewZoneIsOneChangeAndOneWithAJumpOfTheClock)
{
    FakeSystemTime time;
    SystemTimeWatcher watcher(time.sources(), rarely);
    QSignalSpy changed(&watcher, &SystemTimeWatcher::changed);
    time.pass(10);
    watcher.check();
    EXPECT_EQ(changed.count(), 0);

    time.zone = "Asia/Tokyo";
    watcher.check();
    EXPECT_EQ(changed.count(), 1);
    watcher.check();
    EXPECT_EQ(changed.count(), 1) << "the same zone again";

    // Travelling back across the date line: a new zone and the clock set back at once.
    time.zone = "Pacific/Honolulu";
    time.wall = time.wall - 86400;
    watcher.check();
    EXPECT_EQ(changed.count(), 2);
}

// The zone setting as the system changes it, in a folder of the test's own: the watcher
// reads the zone the setting names whenever the folder changes.
TEST_F(SystemTimeWatcherTest, AChangedZoneSettingIsSeenAtOnceAndOnce)
{
    testing_support::TempDir etc;
    const auto setting = etc.path() / "localtime";
    const auto zoneFile = [](const char* zone) { return SystemZone::folder() / zone; };
    std::filesystem::create_symlink(zoneFile("Europe/Berlin"), setting);
    FakeSystemTime time;
    SystemTimeSources sources = time.sources(setting);
    sources.zoneID = [setting] { return SystemZone::identifier(setting); };
    SystemTimeWatcher watcher(std::move(sources), rarely);
    QSignalSpy changed(&watcher, &SystemTimeWatcher::changed);

    // As a settings service replaces it: a new link renamed over the old one.
    std::filesystem::create_symlink(zoneFile("Asia/Tokyo"), etc.path() / ".localtime.new");
    std::filesystem::rename(etc.path() / ".localtime.new", setting);
    ASSERT_TRUE(changed.wait(5000)) << "the new zone was not seen";
    EXPECT_EQ(changed.count(), 1);

    // By hand, in two steps, the watcher hearing of the first before the second is done;
    // and then something else in the folder changes.
    std::filesystem::remove(setting);
    QCoreApplication::processEvents();
    std::filesystem::create_symlink(zoneFile("America/New_York"), setting);
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() > 1; }, 5000));
    std::filesystem::create_directory(etc.path() / "unrelated");
    QTest::qWait(3 * SystemTimeWatcher::settleTime);
    EXPECT_EQ(changed.count(), 2) << "each change once";
}

// The system's time settings service announces the zone it set; only its own
// announcement of the zone counts.
TEST_F(SystemTimeWatcherTest, TheTimeSettingsServiceSayingTheZoneChangedIsSeenAtOnceAndOnce)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    FakeSystemTime time;
    SystemTimeWatcher watcher(time.sources({}, QDBusConnection::sessionBus()), rarely);
    ASSERT_TRUE(watcher.hearsTimeSettings());
    QSignalSpy changed(&watcher, &SystemTimeWatcher::changed);
    time.zone = "Asia/Tokyo";
    const QVariantMap newZone{{QStringLiteral("Timezone"), QStringLiteral("Asia/Tokyo")}};

    auto stranger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stranger"));
    announce(stranger, newZone);
    QTest::qWait(3 * SystemTimeWatcher::settleTime);
    EXPECT_EQ(changed.count(), 0) << "someone else's announcement";

    auto service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("time-settings"));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.timedate1")));
    QTest::qWait(100);
    announce(service, {{QStringLiteral("NTP"), true}});
    QTest::qWait(3 * SystemTimeWatcher::settleTime);
    EXPECT_EQ(changed.count(), 0) << "another setting";

    // Announced twice, once with the value and once without.
    announce(service, newZone);
    announce(service, {}, {QStringLiteral("Timezone")});
    ASSERT_TRUE(changed.wait(5000)) << "the new zone was not seen";
    QTest::qWait(3 * SystemTimeWatcher::settleTime);
    EXPECT_EQ(changed.count(), 1) << "each change once";
}

TEST_F(SystemTimeWatcherTest, WithoutABusTheClocksAndTheZoneAreStillCompared)
{
    FakeSystemTime time;
    SystemTimeWatcher watcher(
        time.sources({}, QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                       QStringLiteral("none"))),
        rarely);
    EXPECT_FALSE(watcher.hearsTimeSettings());
    QSignalSpy changed(&watcher, &SystemTimeWatcher::changed);
    time.zone = "Asia/Tokyo";
    watcher.check();
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
