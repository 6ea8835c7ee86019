// The widget host in this process, on an offscreen Qt, with the probe extension.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLibrary>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <fstream>
#include <functional>

#include "AtomicFile.h"
#include "FakeSystemTime.h"
#include "OffscreenApplicationTest.h"
#include "TestSupport.h"
#include "WidgetCenterService.h"
#include "WidgetHost.h"
#include "WidgetWindow.h"

namespace {

using viewkit::WidgetFamily;

// A placed widget of the probe's kind at `position`, small unless a family is given, with its
// optional member left empty.
PlacedWidget probe(const QString& id, QPoint position, WidgetFamily family = WidgetFamily::systemSmall)
{
    return PlacedWidget{id, "Probe", family, std::nullopt, position};
}

std::vector<QString> idsOf(const std::vector<PlacedWidget>& widgets)
{
    // The ids keep the store's order, so comparing them also checks the order the widgets were
    // saved in.
    std::vector<QString> ids;
    for (const auto& w : widgets)
        ids.push_back(w.id);
    return ids;
}

// The frames of the host's widget windows on the screen.
std::vector<QRect> widgetFrames()
{
    std::vector<QRect> frames;
    // Only visible WidgetWindow top-levels count; message boxes and the gallery are skipped, and
    // frameGeometry includes the window's frame.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<WidgetWindow*>(w) && w->isVisible())
            frames.push_back(w->frameGeometry());
    return frames;
}

bool overlapping(const std::vector<QRect>& frames)
{
    // Each unordered pair is compared once, j starting after i; an empty or one-frame list is
    // never overlapping.
    for (std::size_t i = 0; i < frames.size(); ++i)
        for (std::size_t j = i + 1; j < frames.size(); ++j)
            if (frames[i].intersects(frames[j]))
                return true;
    return false;
}

// The number of the timeline each placed widget shows (0 for its placeholder).
std::vector<int> shownTimelines(const WidgetHost& host)
{
    std::vector<int> timelines;
    // The order is that of describe(); an entry without a "timeline" field reads as 0 through
    // toInt's default, as a placeholder does.
    for (const auto& widget : host.describe())
        timelines.push_back(widget.toObject()[QStringLiteral("entry")].toObject()[QStringLiteral("timeline")].toInt());
    return timelines;
}

// Whether every placed widget shows a timeline other than the one it showed in `before`.
bool allReloadedSince(const WidgetHost& host, const std::vector<int>& before)
{
    const auto shown = shownTimelines(host);
    // A different count of widgets counts as not reloaded, so a widget added or dropped meanwhile
    // keeps a wait going.
    if (shown.size() != before.size())
        return false;
    // One widget still showing its old number is enough to return false; with `before` all zeros
    // this only asks that every widget has left its placeholder.
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == before[i])
            return false;
    return true;
}

// Each test gets its own settings folder, extension loader, fake clocks and a watcher reading
// them, none shared between tests.
class WidgetHostTest : public OffscreenApplicationTest {
protected:
    void TearDown() override
    {
        // Message boxes the host leaves open, such as the notice of unshown widgets, are deleted
        // so that later tests scanning the top-level widgets do not find them.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w))
                delete w;
    }

    QString settingsFile() const { return QString::fromStdString((dir_.path() / "widgets.conf").string()); }

    // Settings of a host that has run before, with `widgets` placed.
    void placeBeforeStart(const std::vector<PlacedWidget>& widgets)
    {
        // This store is destroyed on return, before the test opens its own store on the same file.
        PlacedWidgetStore store(settingsFile());
        store.setWidgets(widgets);
        store.setInitialized();
    }

    // An ASSERT inside a helper returns only from the helper, so the calling test goes on even
    // when the probe did not load.
    void loadProbe() { ASSERT_TRUE(plugins_.load(QStringLiteral(PROBE_PLUGIN))) << plugins_.errorString().toStdString(); }

    testing_support::TempDir dir_;
    WidgetPluginLoader plugins_;
    // time_ is declared before systemTime_, so it is built first and destroyed last; the watcher's
    // sources read time_ through its address and must not outlive it.
    FakeSystemTime time_;
    SystemTimeWatcher systemTime_{time_.sources()};
};

TEST_F(WidgetHostTest, AnExtensionThatDoesNotLoadLeavesThePlacedWidgetsAsTheyWere)
{
    placeBeforeStart({probe(QStringLiteral("a"), {16, 16}), probe(QStringLiteral("b"), {200, 16})});
    // The file's bytes before the host starts, to show later that a failed load did not rewrite
    // the settings.
    const auto before = AtomicFile::read(dir_.path() / "widgets.conf");
    const auto extensions = dir_.path() / "extensions";
    std::filesystem::create_directory(extensions);
    // A text file named like a shared library, so the loader finds it but cannot load it.
    std::ofstream(extensions / "probe.so") << "not a shared library";

    // Stderr is captured around loading and starting, where the host reports the failed file and
    // the widgets it cannot show.
    testing::internal::CaptureStderr();
    plugins_.loadAll({QString::fromStdString(extensions.string())});
    PlacedWidgetStore store(settingsFile());
    WidgetHost host(plugins_, store, systemTime_);
    host.start();
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(AtomicFile::read(dir_.path() / "widgets.conf"), before) << "the settings were rewritten";
    EXPECT_EQ(idsOf(store.widgets()), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_NE(said.find("probe.so"), std::string::npos) << said;
    EXPECT_NE(said.find("2 placed widgets cannot be shown: no widget extension of kind “Probe” is loaded"),
              std::string::npos)
        << said;
    // The last visible message box among the top-level widgets is taken as the host's notice.
    QMessageBox* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            shown = box;
    ASSERT_TRUE(shown) << "the desktop says nothing";
    EXPECT_TRUE(shown->text().contains(QStringLiteral("2 placed widgets cannot be shown")));
    EXPECT_TRUE(shown->detailedText().contains(QStringLiteral("probe.so")));
}

TEST_F(WidgetHostTest, AUserChangeKeepsTheWidgetsOfAMissingExtension)
{
    loadProbe();
    placeBeforeStart({probe(QStringLiteral("a"), {16, 16}),
                      PlacedWidget{QStringLiteral("gone"), "Gone", WidgetFamily::systemLarge, std::nullopt, {{400, 16}}},
                      probe(QStringLiteral("b"), {200, 16})});
    PlacedWidgetStore store(settingsFile());
    WidgetHost host(plugins_, store, systemTime_);
    // The host's complaint about the missing kind is captured and discarded so it stays out of the
    // test's output.
    testing::internal::CaptureStderr();
    host.start();
    testing::internal::GetCapturedStderr();
    // Only the two Probe widgets are shown; "gone" is kept in the settings but has no
    // configuration.
    ASSERT_EQ(host.configurations().size(), 2u);

    host.removeWidget(QStringLiteral("a"));
    const auto saved = store.widgets();
    // After removing "a", the saved list still holds "gone" with its kind and position, placed
    // after "b".
    ASSERT_EQ(idsOf(saved), (std::vector<QString>{QStringLiteral("b"), QStringLiteral("gone")}));
    EXPECT_EQ(saved[1].kind, "Gone");
    EXPECT_EQ(saved[1].position, QPoint(400, 16));
}

TEST_F(WidgetHostTest, WithNoWidgetPlacedTheHostOpensTheGalleryAndPlacesTheChosenWidget)
{
    loadProbe();
    placeBeforeStart({});
    PlacedWidgetStore store(settingsFile());
    WidgetHost host(plugins_, store, systemTime_);
    host.start();
    AddWidgetDialog* gallery = host.addWidgetGallery();
    ASSERT_TRUE(gallery && gallery->isVisible()) << "no way back to a widget";

    // Row 1 is the probe in its large family, since the probe lists small before large; row 0, the
    // small one, is the gallery's first choice.
    gallery->findChild<QListWidget*>()->setCurrentRow(1); // Probe, large
    gallery->accept();
    ASSERT_EQ(host.configurations(), (std::vector{WidgetInfo{QStringLiteral("Probe"), QStringLiteral("systemLarge")}}));
    EXPECT_EQ(store.widgets().size(), 1u);

    // The bus opens it again.
    WidgetCenterService service(host);
    // The service's method is called directly, as a bus call would reach it.
    service.ShowAddWidgetGallery();
    ASSERT_TRUE(host.addWidgetGallery() && host.addWidgetGallery()->isVisible());
}

TEST_F(WidgetHostTest, PlacingThroughTheHostShowsAndSavesTheWidget)
{
    loadProbe();
    placeBeforeStart({probe(QStringLiteral("a"), {16, 16})});
    PlacedWidgetStore store(settingsFile());
    WidgetHost host(plugins_, store, systemTime_);
    host.start();

    // The empty third argument asks for no particular choice; on success placed.value holds the
    // new widget's id, which the store appends after "a".
    const auto placed = host.placeWidget("Probe", "large", "", QPoint(300, 200));
    ASSERT_TRUE(placed.ok()) << placed.error.toStdString();
    EXPECT_EQ(idsOf(store.widgets()), (std::vector<QString>{QStringLiteral("a"), *placed.value}));
    EXPECT_EQ(store.widgets()[1].position, QPoint(300, 200));
    EXPECT_EQ(host.configurations().size(), 2u);

    // Both refusals leave the store as it was, still with two widgets.
    EXPECT_EQ(host.placeWidget("Nothing", "large", "", std::nullopt).error,
              QStringLiteral("No widget of kind \"Nothing\" is loaded."));
    EXPECT_EQ(host.placeWidget("Probe", "huge", "", std::nullopt).error, QStringLiteral("Unknown family \"huge\"."));
    EXPECT_EQ(store.widgets().size(), 2u);
}

TEST_F(WidgetHostTest, MenuReloadReloadsEveryWidget)
{
    loadProbe();
    placeBeforeStart({probe(QStringLiteral("a"), {16, 16}), probe(QStringLiteral("b"), {200, 16})});
    PlacedWidgetStore store(settingsFile());
    WidgetHost host(plugins_, store, systemTime_);
    host.start();
    // Both widgets past their placeholder, whose timeline number is 0.
    const auto loaded = [&host] {
        const auto shown = shownTimelines(host);
        return shown.size() == 2 && shown[0] > 0 && shown[1] > 0;
    };
    ASSERT_TRUE(QTest::qWaitFor(loaded, 5000));
    // The numbers shown before the reload, compared afterwards for each widget.
    const auto first = shownTimelines(host);

    const auto menu = host.contextMenu(QStringLiteral("a"), QPoint(20, 20));
    // The menu is opened on widget "a", yet its Reload is expected to reload "b" as well.
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Reload"))
            action->trigger();
    const bool bothReloaded = QTest::qWaitFor([&] { return allReloadedSince(host, first); }, 3000);
    EXPECT_TRUE(bothReloaded) << "timelines before " << first[0] << ", " << first[1] << "; after "
                              << shownTimelines(host)[0] << ", " << shownTimelines(host)[1];
}

// A widget asks for its next timeline a quarter of an hour later at the soonest: what the
// extension kept per thread for the next request (a parser grown to the agenda's size)
// goes with the request's thread, which has ended by the time its timeline shows.
TEST_F(WidgetHostTest, WhatAnExtensionKeptPerThreadGoesWhenItsTimelineShows)
{
    loadProbe();
    // QLibrary on the probe's own path reaches the library the loader already loaded, so the
    // counter read is the one the extension's threads change.
    const auto threadsKeeping = reinterpret_cast<int (*)()>(QLibrary(QStringLiteral(PROBE_PLUGIN)).resolve("probeThreadsKeeping"));
    ASSERT_NE(threadsKeeping, nullptr);
    placeBeforeStart({probe(QStringLiteral("a"), {16, 16}), probe(QStringLiteral("b"), {200, 16})});
    PlacedWidgetStore store(settingsFile());
    WidgetHost host(plugins_, store, systemTime_);
    host.start();
    // Round 1 waits for the timelines asked for at start; round 2 asks again by hand; each time,
    // once they show, no request thread should still keep anything.
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        const auto before = shownTimelines(host);
        if (round == 2)
            host.reloadAllTimelines();
        ASSERT_TRUE(QTest::qWaitFor([&] { return allReloadedSince(host, before); }, 5000));
        EXPECT_EQ(threadsKeeping(), 0);
    }
}

TEST_F(WidgetHostTest, AClockSetBackOrANewZoneReloadsEveryWidgetOnce)
{
    loadProbe();
    placeBeforeStart({probe(QStringLiteral("a"), {16, 16}), probe(QStringLiteral("b"), {200, 16})});
    PlacedWidgetStore store(settingsFile());
    WidgetHost host(plugins_, store, systemTime_);
    host.start();
    // All zeros: every widget has left its placeholder before any change is made.
    ASSERT_TRUE(QTest::qWaitFor([&] { return allReloadedSince(host, {0, 0}); }, 5000));

    struct Change {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"the clock set back a day", [this] { time_.wall = time_.wall - 86400; }},
        {"a new zone", [this] { time_.zone = "Asia/Tokyo"; }},
    };
    for (const auto& change : changes) {
        const auto before = shownTimelines(host);
        // The change goes to the fake the watcher reads, and check() compares at once instead of
        // waiting for the watcher's own interval.
        change.make();
        systemTime_.check();
        ASSERT_TRUE(QTest::qWaitFor([&] { return allReloadedSince(host, before); }, 5000)) << change.what;
        // Said once: the next check finds nothing new, and no widget asks again.
        const auto after = shownTimelines(host);
        // Both clocks moving ten seconds together is no jump, so this check must find nothing new
        // and no widget may show another timeline.
        time_.pass(10);
        systemTime_.check();
        QTest::qWait(200);
        EXPECT_EQ(shownTimelines(host), after) << change.what;
    }
}

TEST_F(WidgetHostTest, NewWidgetsCoverNoOtherWidget)
{
    loadProbe();
    placeBeforeStart({probe(QStringLiteral("a"), {16, 16}, WidgetFamily::systemLarge)});
    PlacedWidgetStore store(settingsFile());
    WidgetHost host(plugins_, store, systemTime_);
    host.start();

    // Added from the menu of the widget, where it was right-clicked.
    const auto menu = host.contextMenu(QStringLiteral("a"), QPoint(100, 100));
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Add Widget…"))
            action->trigger();
    ASSERT_TRUE(host.addWidgetGallery());
    host.addWidgetGallery()->accept(); // the first choice: Probe, small
    // Placed through the bus without a position.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(host.placeWidget("Probe", "small", "", std::nullopt).ok());

    const auto frames = widgetFrames();
    // Six windows: "a", the one from the gallery and the four placed through the bus.
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_FALSE(overlapping(frames));
    // Each frame, decorations included, must lie within the primary screen's available area.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QRect& frame : frames)
        EXPECT_TRUE(screen.contains(frame));
}

} // namespace
