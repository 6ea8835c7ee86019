/*
 * Sets up the shell tests: one shared QApplication, and the fixture that builds the application
 * with its opened links and quits recorded here instead of reaching the desktop. settle, run first
 * in TearDown, drains queued events and deferred deletions.
 */
#include "ShellFixture.h"

#include "AgendaAppDelegate.h"
#include "AgendaModel.h"

namespace shell_testing {

void ensureWidgetsApplication()
{
    static int argc = 1;
    static char name[] = "velotide_tests";
    static char* argv[] = {name, nullptr};
    // Made only when no core application exists yet and never deleted; argc and argv are static
    // because QApplication keeps references to them for its whole life.
    static QApplication* application = QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)application;
}

QAction* menuItem(QMenu& menu, const char* text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == QString::fromUtf8(text))
            return action;
    }
    ADD_FAILURE() << "no menu item " << text;
    // A spare action, so the caller can go on without a null check once the failure is recorded.
    static QAction none;
    return &none;
}

void ShellFixture::SetUp()
{
    ensureWidgetsApplication();
    ModelFixture::SetUp();
}

void ShellFixture::TearDown()
{
    settle();
    ModelFixture::TearDown();
}

std::unique_ptr<VelotideApp> ShellFixture::makeApp()
{
    VelotideApp::Services s;
    s.model = services();
    s.openLink = [this](const QUrl& url) { openedLinks.push_back(url); };
    s.quit = [this] { ++quits; };
    return std::make_unique<VelotideApp>(std::move(s));
}

std::unique_ptr<VelotideApp> ShellFixture::startedApp()
{
    auto app = makeApp();
    app->start();
    settle();
    waitUntil([&] { return app->model().isStarted() && !app->model().busy(); });
    return app;
}

QWidget* ShellFixture::activeAppWindow()
{
    QWidget* active = QApplication::activeWindow();
    return AgendaAppDelegate::isAppWindow(active) ? active : nullptr;
}

void ShellFixture::settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Closed windows are deleted later, which a loop run by hand does not do by itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace shell_testing
