// The application's windows, opened by id and each at most once, the main window's menus
// and its root view: onboarding until it is completed, the gallery from then on.
#include "ShellFixture.h"

#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <functional>

#include "AgendaGalleryView.h"
#include "AgendaModel.h"
#include "GalleryPreviewPane.h"
#include "OnboardingConnectionStep.h"
#include "OnboardingView.h"
#include "SegmentedControl.h"
#include "StepIndicator.h"
#include "TamselBrand.h"
#include "VelotideMainWindow.h"
#include "VelotideRootView.h"
#include "WidgetPreferencesStore.h"

using namespace shell_testing;

namespace {

int windowsNamed(const QString& id)
{
    int count = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        count += w->objectName() == id && w->isVisible();
    return count;
}

QMenu* menuNamed(QMainWindow& window, const char* title)
{
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text().remove(u'&') == QLatin1String(title))
            return action->menu();
    }
    ADD_FAILURE() << "no menu " << title;
    return nullptr;
}

// Goes through onboarding as the user does: on with sample events, the design as it is,
// and "Open Velotide" at the end.
void finishOnboarding(VelotideRootView& root)
{
    auto* onboarding = qobject_cast<OnboardingView*>(root.screen());
    ASSERT_NE(onboarding, nullptr);
    onboarding->primaryButton()->click();
    onboarding->connectionStep()->exploreButton()->click();
    onboarding->primaryButton()->click();
    ASSERT_EQ(onboarding->step(), OnboardingView::desktopIndex);
    onboarding->primaryButton()->click();
    ShellFixture::settle();
}

bool isGallery(const QWidget* screen)
{
    return qobject_cast<const AgendaGalleryView*>(screen) != nullptr;
}

VelotideRootView* rootView(VelotideApp& app)
{
    auto* window = qobject_cast<VelotideMainWindow*>(app.window(VelotideApp::agendaWindow));
    return window ? qobject_cast<VelotideRootView*>(window->content()) : nullptr;
}

// One of the test platform's screens: 1920 × 1200 ("1-large"), 1280 × 800 ("2-laptop"),
// 1920 × 1080 at twice the scale ("3-doubled").
QScreen* screenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            return screen;
    }
    return nullptr;
}

// Puts `window` on `screen` and waits until it has been fitted to it.
bool moveTo(QWidget* window, QScreen* screen)
{
    window->windowHandle()->setScreen(screen);
    window->move(screen->availableGeometry().topLeft());
    return waitUntil([&] { return screen->availableGeometry().contains(window->frameGeometry()); }, 3000);
}

// The scroll area in which `window`'s content scrolls.
QScrollArea* scrollOf(QWidget* window)
{
    auto* scroll = qobject_cast<QScrollArea*>(window);
    return scroll ? scroll : window->findChild<QScrollArea*>();
}

// Whether `widget`'s top-left corner is in view in `scroll`.
bool topInView(const QWidget* widget, const QScrollArea& scroll)
{
    const QPoint corner = widget->mapTo(scroll.viewport(), QPoint(0, 0));
    return scroll.viewport()->rect().contains(corner);
}

} // namespace

class Windows : public ShellFixture {};

TEST_F(Windows, EachOpensOnceByIdAndComesToTheFront)
{
    auto app = startedApp();
    const struct {
        const QString& id;
        const char* title;
    } windows[] = {
        {VelotideApp::agendaWindow, "Velotide"},
        {VelotideApp::settingsWindow, "Velotide Settings"},
        {VelotideApp::dataSharingWindow, "Data & Sharing"},
        {VelotideApp::widgetSetupWindow, "Add a Velotide widget"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.title);
        QWidget* opened = app->openWindow(w.id);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->windowTitle(), QString::fromUtf8(w.title));
        EXPECT_EQ(app->openWindow(w.id), opened) << "the open window, not another";
        EXPECT_EQ(windowsNamed(w.id), 1);
        EXPECT_TRUE(waitUntil([&] { return activeAppWindow() == opened; }, 3000));
    }
    EXPECT_EQ(app->openWindow(QStringLiteral("no such window")), nullptr);
    EXPECT_FALSE(QApplication::windowIcon().pixmap(64).isNull()) << "the product icon";

    // Closed, a window is gone; opened again, it starts afresh.
    QPointer<QWidget> settings = app->window(VelotideApp::settingsWindow);
    settings->close();
    settle();
    EXPECT_TRUE(settings.isNull());
    EXPECT_NE(app->openWindow(VelotideApp::settingsWindow), nullptr);
}

TEST_F(Windows, MainWindowStartsLargeAndNeverShrinksBelowItsContent)
{
    auto app = startedApp();
    QWidget* agenda = app->window(VelotideApp::agendaWindow);
    EXPECT_EQ(agenda->size(), QSize(1300, 850));
    const QSize content = rootView(*app)->minimumSizeHint();
    EXPECT_GT(content.width(), 0);
    agenda->resize(200, 150);
    EXPECT_GE(agenda->width(), content.width());
    EXPECT_GE(agenda->height(), content.height());
}

TEST_F(Windows, EveryWindowStaysOnASmallScreenAndItsContentScrolls)
{
    // 1920 × 1080 at twice the scale: 960 × 540 points.
    QScreen* small = screenNamed("3-doubled");
    ASSERT_NE(small, nullptr);
    ASSERT_EQ(small->availableGeometry().size(), QSize(960, 540));
    auto app = startedApp();
    for (const QString& id : {VelotideApp::agendaWindow, VelotideApp::settingsWindow, VelotideApp::dataSharingWindow,
                              VelotideApp::widgetSetupWindow}) {
        SCOPED_TRACE(id.toStdString());
        QWidget* window = app->openWindow(id);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(moveTo(window, small)) << window->frameGeometry().width() << "×" << window->frameGeometry().height();
        // The user can make it as small as the screen, and the content keeps its own
        // minimum, scrolling inside.
        EXPECT_LE(window->minimumWidth(), 960);
        EXPECT_LE(window->minimumHeight(), 540);
        QScrollArea* scroll = scrollOf(window);
        ASSERT_NE(scroll, nullptr);
        QWidget* content = scroll->widget();
        EXPECT_GE(content->height(), content->minimumSizeHint().height());
        EXPECT_GE(scroll->verticalScrollBar()->maximum(), content->height() - scroll->viewport()->height())
            << "all of it can be scrolled to";
    }
    // The main window's root view keeps the gallery's or onboarding's minimum.
    VelotideRootView* root = rootView(*app);
    EXPECT_GE(root->width(), root->minimumSizeHint().width());
    EXPECT_GE(root->height(), root->minimumSizeHint().height());
}

TEST_F(Windows, TheWidgetGuideScrollsInAFixedWindow)
{
    auto app = startedApp();
    auto* scroll = qobject_cast<QScrollArea*>(app->openWindow(VelotideApp::widgetSetupWindow));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->minimumSize(), QSize(650, 690));
    EXPECT_EQ(scroll->maximumSize(), QSize(650, 690));
    EXPECT_EQ(scroll->widget()->layout()->contentsMargins(), QMargins(30, 30, 30, 30));
    EXPECT_EQ(scroll->palette().color(QPalette::Highlight), TamselBrand::accentColor());

    // Its scroll bar shows where the guide is taller than the window, and only there.
    const struct {
        const char* screen;
        bool scrolls;
    } screens[] = {{"2-laptop", false}, {"3-doubled", true}, {"1-large", false}};
    for (const auto& on : screens) {
        SCOPED_TRACE(on.screen);
        ASSERT_TRUE(moveTo(scroll, screenNamed(on.screen)));
        settle();
        EXPECT_EQ(scroll->verticalScrollBar()->maximum() > 0, on.scrolls);
        EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), on.scrolls);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "nothing to scroll sideways";
    }
}

TEST_F(Windows, OnASmallScreenEachStepAndTheGalleryOpenAtTheirTop)
{
    auto app = startedApp();
    QWidget* window = app->window(VelotideApp::agendaWindow);
    ASSERT_TRUE(moveTo(window, screenNamed("3-doubled")));
    QScrollArea& scroll = *scrollOf(window);
    VelotideRootView* root = rootView(*app);
    auto* onboarding = qobject_cast<OnboardingView*>(root->screen());
    ASSERT_NE(onboarding, nullptr);

    // Each step and the gallery after it, reached as the user does there: the window
    // scrolled down to the button that goes on, and across where it scrolls that way.
    const struct {
        const char* opens;
        std::function<QPushButton*()> button;
        std::function<QWidget*()> top; // what shows the screen's top
    } steps[] = {
        {"the calendar step", [&] { return onboarding->primaryButton(); }, [&] { return onboarding->stepIndicator(); }},
        {"the design step", [&] { return onboarding->connectionStep()->exploreButton(); },
         [&] { return onboarding->stepIndicator(); }},
        {"the desktop step", [&] { return onboarding->primaryButton(); }, [&] { return onboarding->stepIndicator(); }},
        {"the gallery", [&] { return onboarding->primaryButton(); },
         [&] { return static_cast<QWidget*>(qobject_cast<AgendaGalleryView*>(root->screen())->previewPane()->sizePicker()); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.opens);
        settle();
        ASSERT_GT(scroll.verticalScrollBar()->maximum(), 0) << "the content scrolls on this screen";
        scroll.verticalScrollBar()->setValue(scroll.verticalScrollBar()->maximum());
        scroll.horizontalScrollBar()->setValue(scroll.horizontalScrollBar()->maximum());
        step.button()->click();
        settle();
        EXPECT_EQ(scroll.verticalScrollBar()->value(), 0);
        EXPECT_EQ(scroll.horizontalScrollBar()->value(), 0);
        EXPECT_TRUE(topInView(step.top(), scroll));
    }
    EXPECT_TRUE(isGallery(root->screen()));
}

TEST_F(Windows, HelpMenuAndTheApplicationMenu)
{
    auto app = startedApp();
    auto& agenda = *qobject_cast<QMainWindow*>(app->window(VelotideApp::agendaWindow));
    QMenu* help = menuNamed(agenda, "Help");
    ASSERT_NE(help, nullptr);
    std::vector<std::string> items;
    for (const QAction* action : help->actions())
        items.push_back(action->text().toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"Velotide Help", "Add a desktop widget…", "Contact support",
                                                "Privacy policy"}));

    for (const char* link : {"Velotide Help", "Contact support", "Privacy policy"})
        menuItem(*help, link)->trigger();
    EXPECT_EQ(openedLinks, (std::vector<QUrl>{TamselBrand::website().resolved(QUrl(QStringLiteral("help/"))),
                                              TamselBrand::support(),
                                              TamselBrand::website().resolved(QUrl(QStringLiteral("privacy/")))}));
    EXPECT_TRUE(openedLinks.front().toString().endsWith(QLatin1String("/help/")));

    menuItem(*help, "Add a desktop widget…")->trigger();
    EXPECT_NE(app->window(VelotideApp::widgetSetupWindow), nullptr);

    QMenu* application = menuNamed(agenda, "Velotide");
    ASSERT_NE(application, nullptr);
    menuItem(*application, "Settings…")->trigger();
    EXPECT_NE(app->window(VelotideApp::settingsWindow), nullptr);
    menuItem(*application, "Quit Velotide")->trigger();
    EXPECT_EQ(quits, 1);
}

TEST_F(Windows, OnboardingUntilCompletedThenTheGalleryForGood)
{
    auto app = startedApp();
    VelotideRootView* root = rootView(*app);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->complete());
    QWidget* onboarding = root->screen();
    EXPECT_EQ(root->palette().color(QPalette::Highlight), TamselBrand::accentColor()) << "the accent tint";

    finishOnboarding(*root);
    EXPECT_TRUE(root->complete());
    EXPECT_NE(root->screen(), onboarding) << "the gallery, at once";
    EXPECT_TRUE(defaults->boolean(UserDefaults::onboardingCompleteKey)) << "kept";
    EXPECT_TRUE(isGallery(root->screen()));

    app.reset();
    settle();
    app = startedApp();
    EXPECT_TRUE(isGallery(rootView(*app)->screen())) << "after a restart";
}

TEST_F(Windows, EveryReturnToTheApplicationCountsTheWidgets)
{
    auto app = startedApp();
    const int census = widgets->censusRequests;
    const int reloads = widgets->reloads;
    // What the desktop says when the user leaves the application and comes back.
    for (const auto state : {Qt::ApplicationInactive, Qt::ApplicationActive, Qt::ApplicationInactive,
                             Qt::ApplicationActive})
        emit qGuiApp->applicationStateChanged(state);
    EXPECT_EQ(widgets->censusRequests, census + 2);
    EXPECT_EQ(widgets->reloads, reloads) << "a count only";
}

TEST_F(Windows, QuittingSavesTheDesignsStillWaitingForTheirSave)
{
    auto app = startedApp();
    WidgetPreferences edited = app->model().widgetPreferences();
    edited.designs.front().name = "Renamed just before quitting";
    app->model().setWidgetPreferences(edited);
    ASSERT_TRUE(app->model().hasUnappliedDesigns());
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    EXPECT_FALSE(app->model().hasUnappliedDesigns());
    EXPECT_EQ(WidgetPreferencesStore::load(), edited);
}
