// The census of placed widgets, and the Add Widget gallery, against the real widget host on
// the test's private bus.
#include "ModelFixture.h"

#include <QDBusConnectionInterface>
#include <QProcess>

#include <csignal>

#include "LogCapture.h"
#include "SessionWidgetCenter.h"
#include "WidgetCenterBus.h"

using namespace model_testing;

using testing_support::LogCapture;

// Runs the widget host program as a separate process. Its config lives under the test home and it
// uses the offscreen platform, so the placements made by place() and the running host share one
// state.
class Census : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        environment_ = QProcessEnvironment::systemEnvironment();
        // The place subcommand and the running host read the same XDG_CONFIG_HOME, which is why
        // widgets placed before startHost() are what the host reports.
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((home_.path() / "host").string()));
        environment_.insert(QStringLiteral("VELOTIDE_WIDGET_PLUGIN_PATH"), QStringLiteral(VELOTIDE_PLUGIN_DIRS));
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    void TearDown() override
    {
        stopHost();
        ModelFixture::TearDown();
    }

    // Runs the host's place subcommand to completion. The test fails if it takes more than 20 s or
    // exits non-zero, and its stderr is shown in the failure.
    void place(const char* widget, const char* family)
    {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(QStringLiteral(VELOTIDE_HOST_PROGRAM),
                      {QStringLiteral("place"), QStringLiteral("--widget"), QString::fromLatin1(widget),
                       QStringLiteral("--family"), QString::fromLatin1(family)});
        ASSERT_TRUE(process.waitForFinished(20000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    void startHost()
    {
        host_.setProcessEnvironment(environment_);
        host_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        host_.start(QStringLiteral(VELOTIDE_HOST_PROGRAM), {QStringLiteral("run")});
        ASSERT_TRUE(host_.waitForStarted());
        const WidgetCenter center;
        // waitForStarted only proves the process exists; the host counts as up once a
        // configuration query over the bus succeeds.
        ASSERT_TRUE(waitUntil([&] { return center.currentConfigurations().ok(); }, 20000)) << "the host never answered";
    }

    void stopHost()
    {
        // Returns at once when nothing runs, so TearDown can call it after a test has already
        // stopped the host.
        if (host_.state() == QProcess::NotRunning)
            return;
        // Asks with SIGTERM first and kills after 5 s; the final wait reaps a killed process.
        host_.terminate();
        if (!host_.waitForFinished(5000))
            host_.kill();
        host_.waitForFinished(5000);
    }

    QProcessEnvironment environment_;
    QProcess host_;
};

TEST_F(Census, CountsThePlacedWidgetsAndThoseOfEarlierKinds)
{
    place("Quendle", "medium");
    place("VelotideAgenda", "small");
    place("Quendle", "large");
    startHost();
    // Drops the fixture's fake widget center so the model queries the real host over the bus
    // through SessionWidgetCenter.
    widgets.reset();
    auto services = this->services();
    services.widgets = std::make_shared<SessionWidgetCenter>();
    LogCapture log("app.velotide.Quendle.widgets");

    AgendaModel model(services);
    ASSERT_TRUE(waitUntil([&] { return model.widgetCount().has_value(); }));
    // Three placements, two of them Quendle and one VelotideAgenda; the VelotideAgenda one is the
    // earlier kind counted as legacy.
    EXPECT_EQ(model.widgetCount(), 3);
    EXPECT_EQ(model.legacyWidgetCount(), 1);
    EXPECT_TRUE(model.widgetCheckError().isEmpty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, QtInfoMsg);
    EXPECT_EQ(log.lines[0].second, QStringLiteral("Configured widgets: 3; Quendle:systemMedium, "
                                                  "VelotideAgenda:systemSmall, Quendle:systemLarge"));

    // Without the host the census fails; the counts of the last one stay.
    stopHost();
    int errors = 0;
    QObject::connect(&model, &AgendaModel::widgetCheckErrorChanged, [&] { ++errors; });
    model.checkWidgets();
    // The error arrives asynchronously, so the test waits on the change signal rather than reading
    // the error right away.
    ASSERT_TRUE(waitUntil([&] { return errors > 0; }));
    EXPECT_EQ(model.widgetCheckError(), QStringLiteral("macOS could not check your widgets. Try Check again."));
    EXPECT_EQ(model.widgetCount(), 3);
    EXPECT_EQ(model.legacyWidgetCount(), 1);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1].first, QtCriticalMsg);
    EXPECT_EQ(log.lines[1].second,
              QStringLiteral("Widget configuration lookup failed: The Velotide widget host is not running."));

    // The next census that works clears the error.
    startHost();
    model.checkWidgets();
    ASSERT_TRUE(waitUntil([&] { return model.widgetCheckError().isEmpty(); }));
    EXPECT_EQ(model.widgetCount(), 3);
}

TEST_F(Census, TheAddWidgetGalleryStartsTheHostWhenItDoesNotRun)
{
    LogCapture log("app.velotide.Quendle.widgets");
    // The program path does not exist, so starting the host fails and one warning is logged
    // instead of the gallery opening.
    SessionWidgetCenter(QDBusConnection::sessionBus(), QStringLiteral("/nonexistent/velotide-widgets"))
        .showAddWidgetGallery();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, QtWarningMsg);
    EXPECT_EQ(log.lines[0].second, QStringLiteral("Could not open the Add Widget gallery: the widget host "
                                                  "/nonexistent/velotide-widgets could not be started."));

    // The host started on its own inherits this program's desktop session.
    const auto variable = [&](const char* name) {
        return testing_support::ScopedEnv(name, environment_.value(QString::fromLatin1(name)).toStdString());
    };
    const auto config = variable("XDG_CONFIG_HOME");
    const auto plugins = variable("VELOTIDE_WIDGET_PLUGIN_PATH");
    SessionWidgetCenter center(QDBusConnection::sessionBus(), QStringLiteral(VELOTIDE_HOST_PROGRAM));
    center.showAddWidgetGallery();
    const WidgetCenter bus;
    ASSERT_TRUE(waitUntil([&] { return bus.currentConfigurations().ok(); }, 20000)) << "no host was started";
    const auto hostPid = [] {
        return QDBusConnection::sessionBus().interface()->servicePid(WidgetCenterBus::service).value();
    };
    // The host's pid is kept to show that the second request reuses this host.
    const uint started = hostPid();
    // The gallery is asked for again once the host answers, and then opens.
    runFor(4 * SessionWidgetCenter::galleryAttemptMilliseconds);
    EXPECT_EQ(log.lines.size(), 1u) << log.lines.back().second.toStdString();

    // A running host is asked at once; no second one is started.
    center.showAddWidgetGallery();
    runFor(4 * SessionWidgetCenter::galleryAttemptMilliseconds);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(hostPid(), started);
    ::kill(static_cast<pid_t>(started), SIGTERM);
    EXPECT_TRUE(waitUntil([&] { return !bus.currentConfigurations().ok(); }));
}
