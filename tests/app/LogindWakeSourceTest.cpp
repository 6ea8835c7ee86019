// Wakes announced by the login manager. The test's session bus stands in for the system
// bus: the test owns the login manager's name on it and sends its signal.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include "LogindWakeSource.h"
#include "ModelFixture.h"

using model_testing::runFor;

namespace {

void prepareForSleep(QDBusConnection& bus, bool starting)
{
    auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                             QStringLiteral("org.freedesktop.login1.Manager"),
                                             QStringLiteral("PrepareForSleep"));
    signal << starting;
    ASSERT_TRUE(bus.send(signal));
}

} // namespace

TEST(LogindWakeSource, WakesWhenTheLoginManagerSaysSleepIsOver)
{
    model_testing::ensureApplication();
    LogindWakeSource source(QDBusConnection::sessionBus());
    ASSERT_TRUE(source.isListening());
    int wakes = 0;
    QObject::connect(&source, &WakeSource::woke, [&] { ++wakes; });

    // Someone else's signal of the same name does not count.
    auto stranger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stranger"));
    prepareForSleep(stranger, false);
    runFor(200);
    EXPECT_EQ(wakes, 0);

    auto manager = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("login-manager"));
    ASSERT_TRUE(manager.registerService(QStringLiteral("org.freedesktop.login1")));
    runFor(100);
    prepareForSleep(manager, true);
    prepareForSleep(manager, false);
    ASSERT_TRUE(model_testing::waitUntil([&] { return wakes > 0; }, 5000));
    runFor(100);
    EXPECT_EQ(wakes, 1) << "going to sleep is no wake";
}

TEST(LogindWakeSource, WithoutASystemBusNoWakesAndNoFailure)
{
    model_testing::ensureApplication();
    LogindWakeSource source(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none")));
    EXPECT_FALSE(source.isListening());
}
