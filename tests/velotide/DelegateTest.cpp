// When the application shows in the task bar: regular while one of its four windows is
// in use, tray only once the last of them has closed; reopen requests bring it back.
#include "ShellFixture.h"

#include "AgendaAppDelegate.h"
#include "AppLog.h"
#include "LogCapture.h"

using namespace shell_testing;
using testing_support::LogCapture;
using Policy = AgendaAppDelegate::ActivationPolicy;

namespace {

// A top-level window with the given id.
std::unique_ptr<QWidget> window(const char* id)
{
    // Made without a parent, so each is a top-level window; the object name is all that sets the
    // windows in these tests apart.
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QString::fromLatin1(id));
    w->resize(200, 100);
    return w;
}

void close(QWidget& w)
{
    w.close();
    // Runs the events the close queued, so the check that follows sees the delegate's reaction to
    // it.
    ShellFixture::settle();
}

} // namespace

class TaskBarPolicy : public ShellFixture {
protected:
    // The policy lines logged so far.
    std::vector<std::string> logged() const
    {
        std::vector<std::string> lines;
        for (const auto& [type, line] : log_.lines)
            lines.push_back((type == QtCriticalMsg ? "error: " : "") + line.toStdString());
        return lines;
    }

    // Made with the fixture, before each test body runs, and listening only to the lifecycle log's
    // category.
    LogCapture log_{lifecycleLog().categoryName()};
};

TEST_F(TaskBarPolicy, OnlyTheLastOfTheApplicationsWindowsClosingHidesIt)
{
    AgendaAppDelegate delegate;
    auto agenda = window("agenda");
    auto settings = window("settings");
    auto other = window("other"); // a dialog or panel: never counts
    for (QWidget* w : {agenda.get(), settings.get(), other.get()})
        w->show();
    settle();

    close(*agenda);
    EXPECT_EQ(delegate.activationPolicy(), Policy::regular) << "the settings window is still open";
    close(*other);
    EXPECT_EQ(delegate.activationPolicy(), Policy::regular) << "other windows never count";
    // Shown again so that a non-application window is still open when the settings window closes.
    other->show();
    close(*settings);
    EXPECT_EQ(delegate.activationPolicy(), Policy::accessory) << "another kind of window left open does not count";
    close(*other);
    // Only closing the settings window changed the policy; the later close of the other window
    // leaves the log unchanged.
    EXPECT_EQ(logged(), std::vector<std::string>{"Dock icon visible: false"}) << "one change, logged once";
}

TEST_F(TaskBarPolicy, AMinimisedWindowKeepsItInTheTaskBar)
{
    AgendaAppDelegate delegate;
    auto agenda = window("agenda");
    auto dataSharing = window("data-sharing");
    // A minimised window still counts as in use, so closing the only other one keeps the regular
    // policy.
    agenda->showMinimized();
    dataSharing->show();
    settle();
    close(*dataSharing);
    EXPECT_EQ(delegate.activationPolicy(), Policy::regular);
    EXPECT_TRUE(logged().empty());
}

TEST_F(TaskBarPolicy, AnApplicationWindowComingToTheFrontShowsItOnceLogged)
{
    AgendaAppDelegate delegate(Policy::accessory);
    auto other = window("other");
    other->show();
    other->activateWindow();
    settle();
    EXPECT_EQ(delegate.activationPolicy(), Policy::accessory) << "not one of the application's windows";

    auto setup = window("widget-setup");
    setup->show();
    setup->activateWindow();
    // The activation may reach the delegate some time after the call, hence the wait of up to
    // three seconds rather than one settle.
    ASSERT_TRUE(waitUntil([&] { return delegate.activationPolicy() == Policy::regular; }, 3000));
    other->activateWindow();
    settle();
    setup->activateWindow();
    settle();
    EXPECT_EQ(logged(), std::vector<std::string>{"Dock icon visible: true"}) << "already regular: nothing more";
}

TEST_F(TaskBarPolicy, ARefusedChangeIsLoggedAndTriedAgainNextTime)
{
    bool refuse = true;
    // The callback answers whether the change is applied: with refuse true the first close is
    // turned down and logged as an error, and the policy stays regular until the second close.
    AgendaAppDelegate delegate(Policy::regular, [&](Policy) { return !refuse; });
    auto agenda = window("agenda");
    agenda->show();
    settle();
    close(*agenda);
    EXPECT_EQ(delegate.activationPolicy(), Policy::regular);
    refuse = false;
    agenda->show();
    settle();
    close(*agenda);
    EXPECT_EQ(delegate.activationPolicy(), Policy::accessory);
    EXPECT_EQ(logged(), (std::vector<std::string>{"error: Could not update Dock icon visibility.", "Dock icon visible: false"}));
}

TEST_F(TaskBarPolicy, ReopenBeforeTheMainWindowWasShownOpensNoWindow)
{
    auto app = makeApp();
    app->delegate().setPolicy(Policy::accessory);
    app->reopen();
    settle();
    EXPECT_EQ(app->delegate().activationPolicy(), Policy::regular);
    EXPECT_EQ(app->window(VelotideApp::agendaWindow), nullptr);
}

TEST_F(TaskBarPolicy, ReopenAfterwardsBringsTheMainWindowBack)
{
    auto app = startedApp();
    // Without quitting on the last window's close, closing the main window leaves the application
    // running in the tray.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    close(*app->window(VelotideApp::agendaWindow));
    EXPECT_EQ(app->window(VelotideApp::agendaWindow), nullptr);
    EXPECT_EQ(app->delegate().activationPolicy(), Policy::accessory);

    app->reopen();
    QWidget* agenda = app->window(VelotideApp::agendaWindow);
    ASSERT_NE(agenda, nullptr);
    EXPECT_EQ(app->delegate().activationPolicy(), Policy::regular);
    EXPECT_TRUE(waitUntil([&] { return activeAppWindow() == agenda; }, 3000)) << "in front";
    EXPECT_EQ(logged(), (std::vector<std::string>{"Dock icon visible: false", "Dock icon visible: true"}));
}
