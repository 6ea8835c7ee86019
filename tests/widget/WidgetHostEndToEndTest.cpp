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

// Saves a connected agenda whose one event starts in half an hour, in a zone where it is
// midday now: the event is today's and the next four hours hold no midnight, so the host's
// timeline is the same at any time of day.
void saveAgendaWithAnEventSoon()
{
    const Moment now = Moment::now();
    AgendaCache::save(widget_fixtures::connectedAgenda(widget_fixtures::zoneWhereItIsNoon(now), now + 1800,
                                                       title.toStdString()));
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

    struct Finished {
        bool crashed = false;
        int exitCode = -1;
        QString out;
        QString err;
    };

    // Runs a command of the host program to its end.
    Finished finish(const QStringList& arguments, const QProcessEnvironment& environment)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VELOTIDE_HOST_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(20000)) << arguments.join(u' ').toStdString();
        return Finished{process.exitStatus() == QProcess::CrashExit, process.exitCode(),
                        QString::fromUtf8(process.readAllStandardOutput()),
                        QString::fromUtf8(process.readAllStandardError())};
    }

    // Runs a command of the host program that must succeed; its standard output.
    QString command(const QStringList& arguments)
    {
        const Finished finished = finish(arguments, environment_);
        EXPECT_EQ(finished.exitCode, 0) << finished.err.toStdString();
        return finished.out;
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
    EXPECT_EQ(nowhere.requestReloadAllTimelines(), WidgetCenter::noSessionBus);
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

    saveAgendaWithAnEventSoon();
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

    saveAgendaWithAnEventSoon();
    EXPECT_EQ(center_.reloadTimelines(QStringLiteral("SomethingElse")), std::nullopt);
    EXPECT_FALSE(waitUntil(
        [this] { return firstWidget(center_)[QStringLiteral("entry")].toObject()[QStringLiteral("connected")].toBool(); },
        1500));
    EXPECT_EQ(center_.reloadTimelines(QStringLiteral("Quendle")), std::nullopt);
    EXPECT_TRUE(waitUntil(
        [this] { return firstWidget(center_)[QStringLiteral("entry")].toObject()[QStringLiteral("connected")].toBool(); }));
}

TEST_F(WidgetHostEndToEnd, AReloadAskedForWithoutWaitingReachesTheWidget)
{
    command({QStringLiteral("place"), QStringLiteral("--family"), QStringLiteral("medium")});
    startHost();
    ASSERT_TRUE(waitUntil([this] { return !firstWidget(center_)[QStringLiteral("placeholder")].toBool(true); }));

    saveAgendaWithAnEventSoon();
    EXPECT_EQ(center_.requestReloadAllTimelines(), std::nullopt);
    EXPECT_TRUE(waitUntil(
        [this] { return firstWidget(center_)[QStringLiteral("entry")].toObject()[QStringLiteral("connected")].toBool(); }));
}

TEST_F(WidgetHostEndToEnd, PlacingGoesThroughTheRunningHost)
{
    command({QStringLiteral("place"), QStringLiteral("--family"), QStringLiteral("large")});
    startHost();
    const QString id = command({QStringLiteral("place"), QStringLiteral("--family"), QStringLiteral("small")}).trimmed();
    const auto configurations = center_.currentConfigurations();
    ASSERT_TRUE(configurations.ok());
    EXPECT_EQ(*configurations.value, (std::vector{WidgetInfo{QStringLiteral("Quendle"), QStringLiteral("systemLarge")},
                                                  WidgetInfo{QStringLiteral("Quendle"), QStringLiteral("systemSmall")}}));
    EXPECT_TRUE(center_.describeWidgets().value->contains(id));

    // The host can be asked for its gallery; a widget it cannot place is refused in words.
    EXPECT_EQ(center_.showAddWidgetGallery(), std::nullopt);
    EXPECT_EQ(center_.placeWidget(QStringLiteral("Nothing"), QStringLiteral("small"), {}).error,
              QStringLiteral("No widget of kind \"Nothing\" is loaded."));

    // What the running host placed is in its settings for the next start.
    host_.terminate();
    ASSERT_TRUE(host_.waitForFinished(5000));
    startHost();
    EXPECT_EQ(center_.currentConfigurations().value->size(), 2u);
}

TEST_F(WidgetHostEndToEnd, APipeAtTheAgendaFreezesNoWidget)
{
    command({QStringLiteral("place"), QStringLiteral("--family"), QStringLiteral("medium")});
    startHost();
    ASSERT_TRUE(waitUntil([this] { return !firstWidget(center_)[QStringLiteral("placeholder")].toBool(true); }));

    const auto agenda = *AgendaCache::location();
    std::filesystem::create_directories(agenda.parent_path());
    testing_support::makePipe(agenda);
    // More reloads than the pool has threads: each would block one for good.
    for (int i = 0; i < 2 * QThread::idealThreadCount() + 4; ++i)
        ASSERT_EQ(center_.reloadAllTimelines(), std::nullopt);
    QThread::msleep(500); // the reloads reach the pipe before it goes

    std::filesystem::remove(agenda);
    saveAgendaWithAnEventSoon();
    EXPECT_EQ(center_.reloadAllTimelines(), std::nullopt);
    EXPECT_TRUE(waitUntil(
        [this] { return firstWidget(center_)[QStringLiteral("entry")].toObject()[QStringLiteral("connected")].toBool(); },
        10000))
        << "the widget never updated again";
}

TEST_F(WidgetHostEndToEnd, RenderReportsWriteErrorsAndBadScales)
{
    const QStringList render{QStringLiteral("render"), QStringLiteral("--what"), QStringLiteral("placeholder"),
                             QStringLiteral("--family"), QStringLiteral("small")};
    for (const QString& option : {QStringLiteral("--out"), QStringLiteral("--scene")}) {
        const Finished full = finish(render + QStringList{option, QStringLiteral("/dev/full")}, environment_);
        EXPECT_EQ(full.exitCode, 1) << option.toStdString();
        EXPECT_TRUE(full.err.contains(QStringLiteral("cannot write /dev/full"))) << full.err.toStdString();
    }
    const QString out = QString::fromStdString((config_.path() / "w.png").string());
    for (const char* scale : {"0", "-1", "nan", "inf", "1e12", "two"}) {
        const Finished bad =
            finish(render + QStringList{QStringLiteral("--scale"), QString::fromLatin1(scale), QStringLiteral("--out"), out},
                   environment_);
        EXPECT_FALSE(bad.crashed) << scale;
        EXPECT_EQ(bad.exitCode, 1) << scale;
        EXPECT_TRUE(bad.err.contains(QStringLiteral("--scale must be a number of pixels per point from 0.1 to 8")))
            << scale << ": " << bad.err.toStdString();
    }
    EXPECT_FALSE(std::filesystem::exists(config_.path() / "w.png"));
    command(render + QStringList{QStringLiteral("--scale"), QStringLiteral("0.5"), QStringLiteral("--out"), out});
    EXPECT_GT(std::filesystem::file_size(config_.path() / "w.png"), 0u);
}

TEST_F(WidgetHostEndToEnd, HelpAndScriptingCommandsRunWithoutADisplay)
{
    QProcessEnvironment noDisplay = environment_;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        noDisplay.remove(QString::fromLatin1(name));

    const Finished help = finish({QStringLiteral("--help")}, noDisplay);
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    for (const char* option : {"--what <placeholder|snapshot|entry>", "--family <small|medium|large|extraLarge|",
                               "--scale <0.1-8>", "--out <FILE.png>", "--at <ISO-8601>", "--kind <KIND>"})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(option))) << option << " in\n" << help.out.toStdString();

    const QString png = QString::fromStdString((config_.path() / "w.png").string());
    const std::pair<QStringList, int> commands[] = {
        {{QStringLiteral("render"), QStringLiteral("--what"), QStringLiteral("entry"), QStringLiteral("--family"),
          QStringLiteral("medium"), QStringLiteral("--out"), png},
         0},
        {{QStringLiteral("timeline"), QStringLiteral("--family"), QStringLiteral("large")}, 0},
        {{QStringLiteral("place"), QStringLiteral("--family"), QStringLiteral("small")}, 0},
        {{QStringLiteral("reload")}, 1}, // no host runs
        {{QStringLiteral("configurations")}, 1},
        {{QStringLiteral("describe")}, 1},
        {{QStringLiteral("run")}, 1}, // showing widgets needs a display: said in words
    };
    for (const auto& [arguments, exitCode] : commands) {
        const Finished finished = finish(arguments, noDisplay);
        EXPECT_FALSE(finished.crashed) << arguments.join(u' ').toStdString();
        EXPECT_EQ(finished.exitCode, exitCode) << arguments.join(u' ').toStdString() << ": " << finished.err.toStdString();
        EXPECT_FALSE(finished.err.contains(QStringLiteral("could not connect to display"))) << finished.err.toStdString();
    }
    EXPECT_GT(std::filesystem::file_size(config_.path() / "w.png"), 0u);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
