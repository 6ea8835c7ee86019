// "velotide" links and second launches: the real program started a second time hands its
// link, or its reopen request, to the application running in this test over the test's
// session bus, and ends.
#include "ShellFixture.h"

#include <QMetaMethod>
#include <QProcess>
#include <QStringList>

#include <future>
#include <QSignalSpy>
#include <QStandardPaths>

#include "AgendaAppDelegate.h"
#include "AgendaModel.h"
#include "AtomicFile.h"
#include "SetupPreviewColumn.h"
#include "SetupView.h"
#include "SingleInstance.h"
#include "VelotideRootView.h"
#include "ViewWidget.h"

using namespace shell_testing;

namespace {

const QString connectHint = QStringLiteral(
    "Connect Google Calendar in Connection & Settings to refresh directly. Your saved events are still available.");

// Runs the program with `arguments` and `environment` changes; its exit code, and what
// it wrote to `output`.
int runProgram(const QStringList& arguments, const std::vector<std::pair<QString, QString>>& environment = {},
               QString* output = nullptr)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment) {
        if (value.isNull())
            env.remove(name);
        else
            env.insert(name, value);
    }
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(VELOTIDE_PROGRAM), arguments);
    // The running application answers from this process's event loop.
    EXPECT_TRUE(waitUntil([&] { return program.state() == QProcess::NotRunning; }, 20000)) << "the launch did not end";
    if (output)
        *output = QString::fromLocal8Bit(program.readAll());
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

} // namespace

class VelotideLinks : public ShellFixture {
protected:
    void TearDown() override
    {
        instance_.reset();
        app_.reset();
        ShellFixture::TearDown();
    }
    // Starts the application in this session, anew, with its main window closed: in the
    // tray only.
    void run()
    {
        instance_.reset();
        app_.reset();
        settle();
        app_ = startedApp();
        instance_ = std::make_unique<SingleInstance>();
        ASSERT_EQ(instance_->claim(), SingleInstance::Claim::running);
        QObject::connect(instance_.get(), &SingleInstance::reopenRequested, app_.get(), &VelotideApp::reopen);
        QObject::connect(instance_.get(), &SingleInstance::linkOpened, app_.get(), &VelotideApp::openURL);
        app_->window(VelotideApp::agendaWindow)->close();
        settle();
        reloads_ = widgets->reloads;
        server->clearRequests();
    }
    // What a link did to the application: whether it reloaded the widgets, synced, and
    // brought the main window to the front.
    void expectAnswer(bool reloaded, bool synced, bool inFront)
    {
        EXPECT_EQ(widgets->reloads > reloads_, reloaded);
        EXPECT_EQ(!calendarRequests().empty(), synced);
        QWidget* agenda = app_->window(VelotideApp::agendaWindow);
        if (inFront) {
            EXPECT_TRUE(waitUntil([&] { return agenda && activeAppWindow() == agenda; }, 3000));
            EXPECT_EQ(app_->delegate().activationPolicy(), AgendaAppDelegate::ActivationPolicy::regular);
        } else {
            EXPECT_EQ(agenda, nullptr) << "stays in the background";
            EXPECT_EQ(app_->delegate().activationPolicy(), AgendaAppDelegate::ActivationPolicy::accessory);
        }
    }

    std::unique_ptr<VelotideApp> app_;
    std::unique_ptr<SingleInstance> instance_;
    int reloads_ = 0;
};

TEST_F(VelotideLinks, RefreshWhileSignedInSyncsInTheBackground)
{
    storeSignIn();
    run();
    ASSERT_EQ(runProgram({QStringLiteral("velotide://refresh")}), 0);
    ASSERT_TRUE(waitUntil([&] { return !calendarRequests().empty() && !app_->model().busy(); }));
    expectAnswer(true, true, false);
    EXPECT_EQ(app_->model().message(), QString());
}

TEST_F(VelotideLinks, RefreshWhileSignedOutShowsHowToConnect)
{
    run();
    ASSERT_EQ(runProgram({QStringLiteral("velotide://refresh")}), 0);
    ASSERT_TRUE(waitUntil([&] { return app_->window(VelotideApp::agendaWindow) != nullptr; }));
    expectAnswer(true, false, true);
    EXPECT_EQ(app_->model().message(), connectHint);
}

TEST_F(VelotideLinks, OtherLinksOnlyBringTheApplicationToTheFront)
{
    storeSignIn();
    for (const char* link : {"velotide://open", "velotide:", "velotide:refresh"}) {
        SCOPED_TRACE(link);
        run();
        ASSERT_EQ(runProgram({QString::fromLatin1(link)}), 0);
        ASSERT_TRUE(waitUntil([&] { return app_->window(VelotideApp::agendaWindow) != nullptr; }));
        expectAnswer(false, false, true);
    }
}

TEST_F(VelotideLinks, TheAgendaCardsRefreshArrowIsAnsweredInPlace)
{
    run();
    auto* settings = app_->openWindow(VelotideApp::settingsWindow)->findChild<SetupView*>();
    ASSERT_NE(settings, nullptr);
    // The arrow's link, as the card reports a click on it.
    emit settings->previewColumn()->card()->linkActivated(QStringLiteral("velotide://refresh"));
    EXPECT_TRUE(openedLinks.empty()) << "not handed to the desktop";
    expectAnswer(true, false, true);
    EXPECT_EQ(app_->model().message(), connectHint);
}

TEST_F(VelotideLinks, ALaunchWithoutALinkReopensTheMainWindow)
{
    run();
    ASSERT_EQ(runProgram({}), 0);
    ASSERT_TRUE(waitUntil([&] { return app_->window(VelotideApp::agendaWindow) != nullptr; }));
    expectAnswer(false, false, true);
}

TEST_F(VelotideLinks, TheDesktopsLinkOpenerReachesTheRunningApplication)
{
    // What the widget host does with a widget's link: hand it to the desktop's opener,
    // which starts the handler of "velotide" links that the desktop entry declares.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        GTEST_SKIP() << "xdg-open (xdg-utils) is not installed";
    const auto data = home_.path() / "data";
    const auto config = home_.path() / "config";
    std::filesystem::create_directories(data / "applications");
    std::filesystem::create_directories(config);
    std::filesystem::copy_file(VELOTIDE_BUILD_DESKTOP_ENTRY, data / "applications" / "app.velotide.Velotide.desktop");
    AtomicFile::write(config / "mimeapps.list",
                      "[Default Applications]\nx-scheme-handler/velotide=app.velotide.Velotide.desktop\n");

    run();
    QProcess open;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(config.string()));
    // A desktop of no known kind: the opener reads the desktop entries itself. It looks
    // for a handler only where there is a display; the program it starts draws nowhere.
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":velotide-test"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    open.setProcessEnvironment(env);
    open.setProcessChannelMode(QProcess::ForwardedChannels);
    open.start(opener, {QStringLiteral("velotide://refresh")});
    ASSERT_TRUE(waitUntil([&] { return open.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(open.exitCode(), 0);
    ASSERT_TRUE(waitUntil([&] { return app_->window(VelotideApp::agendaWindow) != nullptr; }));
    expectAnswer(true, false, true);
    EXPECT_EQ(app_->model().message(), connectHint);
}

TEST_F(VelotideLinks, WithoutADisplayALaunchCanOnlyHandOver)
{
    const std::vector<std::pair<QString, QString>> noDisplay{
        {QStringLiteral("DISPLAY"), QString()},
        {QStringLiteral("WAYLAND_DISPLAY"), QString()},
        {QStringLiteral("QT_QPA_PLATFORM"), QString()}};
    QString output;
    EXPECT_EQ(runProgram({QStringLiteral("--help")}, noDisplay, &output), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("[link]"))) << output.toStdString();
    EXPECT_TRUE(output.simplified().contains(QStringLiteral("velotide://refresh reloads"))) << output.toStdString();
    EXPECT_TRUE(output.simplified().contains(QStringLiteral("velotide://open brings"))) << output.toStdString();

    EXPECT_EQ(runProgram({}, noDisplay, &output), 1) << "nothing runs to hand over to";
    EXPECT_TRUE(output.contains(QStringLiteral("no display"))) << output.toStdString();

    run();
    EXPECT_EQ(runProgram({QStringLiteral("velotide://open")}, noDisplay), 0);
    EXPECT_TRUE(waitUntil([&] { return app_->window(VelotideApp::agendaWindow) != nullptr; }));
}

namespace {

// The login manager's wakes as the tests send them, counting the state objects that
// subscribe to them: each one the application makes does, once.
class CountingWakeSource final : public WakeSource {
public:
    int subscribers = 0;

protected:
    void connectNotify(const QMetaMethod& signal) override
    {
        if (signal == QMetaMethod::fromSignal(&WakeSource::woke))
            ++subscribers;
    }
};

} // namespace

// A link handed over while the application starts (a double click on a widget's link while
// Velotide is not running) arrives while its state object is being made: the application
// makes exactly one, its main window shows that one, and the link is answered by it.
TEST_F(VelotideLinks, ALinkHandedOverDuringStartUpMeetsTheOneStateObject)
{
    for (const bool signedIn : {false, true}) {
        for (const char* link : {"velotide://open", "velotide:", "velotide://refresh"}) {
            SCOPED_TRACE(std::string(link) + (signedIn ? ", signed in" : ", signed out"));
            instance_.reset();
            app_.reset();
            settle();
            for (const auto account : {CredentialStore::clientAccount, CredentialStore::refreshAccount,
                                       CredentialStore::scopesAccount})
                store.remove(account);
            if (signedIn)
                storeSignIn();
            AgendaCache::save(AgendaSnapshot::disconnected());
            const auto counter = std::make_shared<CountingWakeSource>();
            wake = counter;
            server->clearRequests();

            app_ = makeApp();
            instance_ = std::make_unique<SingleInstance>();
            ASSERT_EQ(instance_->claim(), SingleInstance::Claim::running);
            QObject::connect(instance_.get(), &SingleInstance::reopenRequested, app_.get(), &VelotideApp::reopen);
            QObject::connect(instance_.get(), &SingleInstance::linkOpened, app_.get(), &VelotideApp::openURL);
            // The second launch's link as the bus delivers it: answered on a later turn of
            // the event loop, which comes while the start-up below is still going on.
            instance_->Open({QString::fromLatin1(link)}, {});
            app_->start();
            ASSERT_TRUE(waitUntil([&] { return app_->model().isStarted() && !app_->model().busy(); }));
            settle();

            EXPECT_EQ(counter->subscribers, 1) << "state objects made";
            QWidget* agenda = app_->window(VelotideApp::agendaWindow);
            ASSERT_NE(agenda, nullptr);
            const auto* root = agenda->findChild<VelotideRootView*>();
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(&root->model(), &app_->model()) << "the main window shows the one state object";
            if (std::string(link) == "velotide://refresh") {
                EXPECT_EQ(!calendarRequests().empty(), signedIn) << "signed in, the refresh syncs";
                EXPECT_EQ(app_->model().message(), signedIn ? QString() : connectHint);
            }
        }
    }
}

TEST(SingleInstance, TheFirstClaimRunsTheOthersHandOver)
{
    ensureWidgetsApplication();
    SingleInstance first;
    ASSERT_EQ(first.claim(), SingleInstance::Claim::running);
    // Another process's connection to the same bus.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
    {
        SingleInstance second(other);
        EXPECT_EQ(second.claim(), SingleInstance::Claim::handOver);
    }
    QSignalSpy links(&first, &SingleInstance::linkOpened);
    QSignalSpy reopens(&first, &SingleInstance::reopenRequested);
    // A second launch waits for the answer: from another thread, while this one answers.
    const auto handOver = [&](QStringList given) {
        auto call = std::async(std::launch::async, [&] { return SingleInstance::handOver(other, given); });
        EXPECT_TRUE(waitUntil([&] { return call.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        return call.get();
    };
    EXPECT_EQ(handOver({QStringLiteral("velotide://refresh"), QStringLiteral("velotide://open")}), std::nullopt);
    EXPECT_EQ(handOver({}), std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return links.size() == 2 && reopens.size() == 1; }));
    EXPECT_EQ(links[0][0].toUrl(), QUrl(QStringLiteral("velotide://refresh")));
    EXPECT_EQ(links[1][0].toUrl(), QUrl(QStringLiteral("velotide://open")));
    QDBusConnection::disconnectFromBus(QStringLiteral("other"));

    SingleInstance offBus(QDBusConnection(QStringLiteral("no such connection")));
    EXPECT_EQ(offBus.claim(), SingleInstance::Claim::noBus);
}
