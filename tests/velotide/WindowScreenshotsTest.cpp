// Pictures of the application's windows on the display's screen, for people to look at
// how they fit it (at 200 %, on a laptop's screen): written only when
// VELOTIDE_SCREENSHOTS names a folder, and taken on a display (xvfb-run with
// QT_QPA_PLATFORM=xcb and a screen of the size to look at), where the whole screen is
// grabbed.
#include "ShellFixture.h"

#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>

#include "OnboardingConnectionStep.h"
#include "OnboardingView.h"
#include "VelotideMainWindow.h"
#include "VelotideRootView.h"

using namespace shell_testing;

class WindowScreenshots : public ShellFixture {};

TEST_F(WindowScreenshots, OnboardingTheGalleryAndTheWidgetGuide)
{
    const QString folder = qEnvironmentVariable("VELOTIDE_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "VELOTIDE_SCREENSHOTS names no folder";
    QDir().mkpath(folder);
    // The screen `window` is on, as it shows now.
    const auto take = [&](const QString& name, QWidget* window) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        runFor(300);
        EXPECT_TRUE(window->screen()->grabWindow(0).save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    };

    auto app = startedApp();
    auto* window = qobject_cast<VelotideMainWindow*>(app->window(VelotideApp::agendaWindow));
    ASSERT_NE(window, nullptr);
    auto* root = qobject_cast<VelotideRootView*>(window->content());
    auto* onboarding = qobject_cast<OnboardingView*>(root->screen());
    ASSERT_NE(onboarding, nullptr);
    QScrollBar* scrolled = window->findChild<QScrollArea*>()->verticalScrollBar();
    take(QStringLiteral("main-1-welcome"), window);

    // Each step and the gallery after it, reached as a user on a small screen does: the
    // window scrolled down to the button at its bottom.
    const struct {
        const char* name;
        std::function<QPushButton*()> button;
    } steps[] = {
        {"main-2-calendar", [&] { return onboarding->primaryButton(); }},
        {"main-3-design", [&] { return onboarding->connectionStep()->exploreButton(); }},
        {"main-4-desktop", [&] { return onboarding->primaryButton(); }},
        {"main-5-gallery", [&] { return onboarding->primaryButton(); }},
    };
    for (const auto& step : steps) {
        scrolled->setValue(scrolled->maximum());
        step.button()->click();
        take(QString::fromUtf8(step.name), window);
    }
    take(QStringLiteral("widget-guide"), app->openWindow(VelotideApp::widgetSetupWindow));
}
