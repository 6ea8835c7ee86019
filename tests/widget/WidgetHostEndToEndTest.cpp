// The widget host as the application meets it: on a private session bus (the test runs
// under dbus-run-session), with one placed widget, answering the widget center.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <functional>

#include "AgendaCache.h"
#include "TestSupport.h"
#include "WidgetCenter.h"
#include "WidgetFixtures.h"

namespace {

const QString title = QStringLiteral("Quarterly roadmap with Ada");

bool waitUntil(const std::function<bool()>& condition, int milliseconds = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    return true;
}

// The host's description of its first placed widget.
QJsonObject firstWidget(const WidgetCenter& center)
{
    const auto described = center.describeWidgets();
    if (!described.ok())
        return {};
    return QJsonDocument::fromJson(described.value->toUtf8()).array().first().toObject();
}

class WidgetHostEndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(data_.path().string()));
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(config_.path().string()));
        environment_.insert(QStringLiteral("VELOTIDE_WIDGET_PLUGIN_PATH"), QStringLiteral(VELOTIDE_PLUGIN_DIR));
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    void TearDown() override
    {
        if (host_.state() != QProcess::NotRunning) {
            host_.terminate();
            if (!host_.waitForFinished(5000))
                host_.kill();
        }
    }

    // Runs a command of the host program to its end; its standard output.
    QString command(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(QStringLiteral(VELOTIDE_HOST_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(20000)) << arguments.join(u' ').toStdString();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    void startHost()
    {
        host_.setProcessEnvironment(environment_);
        host_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        host_.start(QStringLiteral(VELOTIDE_HOST_PROGRAM), {QStringLiteral("run")});
        ASSERT_TRUE(host_.waitForStarted());
        ASSERT_TRUE(waitUntil([this] { return center_.currentConfigurations().ok(); })) << "the host never answered";
    }

    testing_support::TempDataHome data_; // this process writes the agenda there too
    testing_support::TempDir config_;
    QProcessEnvironment environment_;
    QProcess host_;
    WidgetCenter center_;
};

TEST_F(WidgetHostEndToEnd, WithoutAHostTheClientSaysSo)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    EXPECT_EQ(center_.currentConfigurations().error, WidgetCenter::hostNotRunning);
    EXPECT_EQ(center_.reloadAllTimelines(), WidgetCenter::hostNotRunning);
    EXPECT_EQ(center_.reloadTimelines(QStringLiteral("Quendle")), WidgetCenter::hostNotRunning);

    const WidgetCenter nowhere(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                             QStringLiteral("nowhere")));
    EXPECT_EQ(nowhere.currentConfigurations().error, WidgetCenter::noSessionBus);
    EXPECT_EQ(nowhere.reloadAllTimelines(), WidgetCenter::noSessionBus);
}

TEST_F(WidgetHostEndToEnd, PlacedWidgetIsListedAndRedrawnAfterAReload)
{
    command({QStringLiteral("place"), QStringLiteral("--family"), QStringLiteral("medium")});
    startHost();

    const auto configurations = center_.currentConfigurations();
    ASSERT_TRUE(configurations.ok()) << configurations.error.toStdString();
    EXPECT_EQ(*configurations.value, (std::vector{WidgetInfo{QStringLiteral("Quendle"), QStringLiteral("systemMedium")}}));

    // The first timeline: no agenda saved yet.
    ASSERT_TRUE(waitUntil([this] { return !firstWidget(center_)[QStringLiteral("placeholder")].toBool(true); }));
    QJsonObject widget = firstWidget(center_);
    EXPECT_FALSE(widget[QStringLiteral("entry")].toObject()[QStringLiteral("connected")].toBool());
    EXPECT_FALSE(QJsonDocument(widget).toJson().contains(title.toUtf8()));

    AgendaCache::save(widget_fixtures::connectedAgenda("Europe/Berlin", Moment::now() + 1800, title.toStdString()));
    EXPECT_EQ(center_.reloadAllTimelines(), std::nullopt);
    ASSERT_TRUE(waitUntil([this] {
        return firstWidget(center_)[QStringLiteral("entry")].toObject()[QStringLiteral("connected")].toBool();
    })) << "the widget never showed the saved agenda";
    widget = firstWidget(center_);
    EXPECT_TRUE(QJsonDocument(widget[QStringLiteral("scene")].toObject()).toJson().contains(title.toUtf8()));
    EXPECT_EQ(widget[QStringLiteral("entries")].toInt(), 19) << "17 quarters and the event's start and end";
}

TEST_F(WidgetHostEndToEnd, ReloadOfAnotherKindLeavesTheWidgetAlone)
{
    command({QStringLiteral("place"), QStringLiteral("--family"), QStringLiteral("large")});
    startHost();
    ASSERT_TRUE(waitUntil([this] { return !firstWidget(center_)[QStringLiteral("placeholder")].toBool(true); }));

    AgendaCache::save(widget_fixtures::connectedAgenda("Europe/Berlin", Moment::now() + 1800, title.toStdString()));
    EXPECT_EQ(center_.reloadTimelines(QStringLiteral("SomethingElse")), std::nullopt);
    EXPECT_FALSE(waitUntil(
        [this] { return firstWidget(center_)[QStringLiteral("entry")].toObject()[QStringLiteral("connected")].toBool(); },
        1500));
    EXPECT_EQ(center_.reloadTimelines(QStringLiteral("Quendle")), std::nullopt);
    EXPECT_TRUE(waitUntil(
        [this] { return firstWidget(center_)[QStringLiteral("entry")].toObject()[QStringLiteral("connected")].toBool(); }));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
