// The tray item: its menu in order with its enabled states, the connection line, and
// "Hide from menu bar" sharing one setting with the settings screen.
#include "ShellFixture.h"

#include <QDir>
#include <QFile>
#include <QPixmapCache>

#include "AgendaModel.h"
#include "SetupView.h"
#include "SetupWidgetsSection.h"
#include "SwitchButton.h"
#include "VelotideTrayItem.h"

using namespace shell_testing;

namespace {

// The menu as the user reads it: each entry's text, "---" for a divider, and "(off)"
// after an entry that cannot be chosen.
std::vector<std::string> entries(QMenu& menu)
{
    std::vector<std::string> texts;
    for (const QAction* action : menu.actions())
        texts.push_back(action->isSeparator() ? "---" : action->text().toStdString() + (action->isEnabled() ? "" : " (off)"));
    return texts;
}

// The threads of this process whose name is `name`.
int threadsNamed(const QString& name)
{
    int count = 0;
    for (const QString& thread : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(thread));
        count += comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.readAll()).trimmed() == name;
    }
    return count;
}

} // namespace

class TrayItem : public ShellFixture {};

// Qt's pixmap cache wakes the application half a minute after anything is put in it, to
// let it go again: the application and its tray item, made and started with the main
// window closed, put nothing there.
TEST_F(TrayItem, StartingInTheTrayLeavesQtsPixmapCacheEmpty)
{
    // A cache as large as one pixmap that it holds: anything put in it pushes that out.
    const int limit = QPixmapCache::cacheLimit();
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(1024);
    QPixmap filling(512, 512);
    filling.fill(Qt::gray);
    ASSERT_TRUE(QPixmapCache::insert(QStringLiteral("filling"), filling));
    {
        auto app = makeApp();
        app->start();
        app->window(VelotideApp::agendaWindow)->close();
        settle();
        // The whole start-up, up to the secret store's answer and what follows it.
        EXPECT_TRUE(waitUntil([&] { return app->model().isStarted(); })) << "the start-up did not end";
        QPixmap found;
        EXPECT_TRUE(QPixmapCache::find(QStringLiteral("filling"), &found));
    }
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(limit);
}

// The secret store's library reaches the bus from a worker thread of GLib's at start-up;
// the thread ends with that work instead of waking a quarter of a minute later to end.
TEST_F(TrayItem, StartingLeavesNoIdleGLibWorkerThread)
{
    auto app = startedApp();
    EXPECT_TRUE(waitUntil([] { return threadsNamed(QStringLiteral("pool")) == 0; }, 5000))
        << threadsNamed(QStringLiteral("pool")) << " idle GLib worker threads";
}

TEST_F(TrayItem, MenuInOrderWithTheConnectionLine)
{
    auto app = startedApp();
    QMenu& menu = app->trayItem()->menu();
    EXPECT_EQ(entries(menu), (std::vector<std::string>{"Open Velotide", "Refresh events", "Reload widget views",
                                                       "Add a desktop widget…", "---",
                                                       "Google Calendar is not connected (off)", "Hide from menu bar",
                                                       "Quit"}));
    EXPECT_TRUE(app->trayItem()->trayIcon().isVisible()) << "shown by default";
    EXPECT_FALSE(app->trayItem()->trayIcon().icon().isNull());
}

TEST_F(TrayItem, RefreshIsOffWhileASyncRunsAndTheLineFollowsTheConnection)
{
    storeSignIn();
    auto app = makeApp();
    app->start();
    QMenu& menu = app->trayItem()->menu();
    QAction* refresh = menuItem(menu, "Refresh events");
    ASSERT_TRUE(waitUntil([&] { return app->model().isStarted(); }));
    EXPECT_EQ(entries(menu)[5], "Connected to Google Calendar (off)");
    ASSERT_TRUE(waitUntil([&] { return app->model().busy(); })) << "the launch check syncs";
    EXPECT_FALSE(refresh->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !app->model().busy(); }));
    EXPECT_TRUE(refresh->isEnabled());

    // The menu's refresh: the widgets reload and a sync runs, with the application left
    // where it is.
    const int reloads = widgets->reloads;
    server->clearRequests();
    refresh->trigger();
    EXPECT_FALSE(refresh->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !app->model().busy(); }));
    EXPECT_EQ(widgets->reloads, reloads + 2) << "before the sync, and after it saved";
    EXPECT_FALSE(calendarRequests().empty());

    await(app->model().disconnect());
    EXPECT_EQ(entries(menu)[5], "Google Calendar is not connected (off)");
}

TEST_F(TrayItem, CommandsOpenWindowsReloadWidgetsAndQuit)
{
    auto app = startedApp();
    QMenu& menu = app->trayItem()->menu();
    app->window(VelotideApp::agendaWindow)->close();
    settle();

    menuItem(menu, "Add a desktop widget…")->trigger();
    QWidget* setup = app->window(VelotideApp::widgetSetupWindow);
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(waitUntil([&] { return activeAppWindow() == setup; }, 3000)) << "the guide in front";

    menuItem(menu, "Open Velotide")->trigger();
    QWidget* agenda = app->window(VelotideApp::agendaWindow);
    ASSERT_NE(agenda, nullptr);
    EXPECT_TRUE(waitUntil([&] { return activeAppWindow() == agenda; }, 3000)) << "the main window in front";

    const int reloads = widgets->reloads;
    const int census = widgets->censusRequests;
    menuItem(menu, "Reload widget views")->trigger();
    EXPECT_EQ(widgets->reloads, reloads + 1);
    EXPECT_EQ(widgets->censusRequests, census + 1);

    menuItem(menu, "Quit")->trigger();
    EXPECT_EQ(quits, 1);
}

TEST_F(TrayItem, HidingAndTheSettingsSwitchShareOneValue)
{
    auto app = startedApp();
    VelotideTrayItem& tray = *app->trayItem();
    auto* settings = app->openWindow(VelotideApp::settingsWindow)->findChild<SetupView*>();
    ASSERT_NE(settings, nullptr);
    SwitchButton* showInMenuBar = settings->widgetsSection()->menuBarSwitch();
    EXPECT_TRUE(showInMenuBar->isChecked());

    menuItem(tray.menu(), "Hide from menu bar")->trigger();
    EXPECT_FALSE(tray.trayIcon().isVisible());
    EXPECT_FALSE(showInMenuBar->isChecked()) << "the open settings show it at once";

    showInMenuBar->click();
    EXPECT_TRUE(app->defaults().boolean(UserDefaults::showInMenuBarKey, false));
    EXPECT_TRUE(tray.trayIcon().isVisible()) << "the switch brings the item back";

    // The next launch finds the item as it was left.
    showInMenuBar->click();
    app.reset();
    settle();
    app = startedApp();
    EXPECT_FALSE(app->trayItem()->trayIcon().isVisible());
}
