// Pictures of the connection screens in the light and the dark, for people to look at:
// written only when VELOTIDE_SCREENSHOTS names a folder, and best taken on a display
// (xvfb-run with QT_QPA_PLATFORM=xcb), where they are grabbed from the screen.
#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "DataUseView.h"
#include "OnboardingConnectionStep.h"
#include "OnboardingView.h"
#include "ScreenFixture.h"
#include "SetupPreviewColumn.h"
#include "SetupView.h"
#include "SetupWidgetsSection.h"
#include "ViewWidget.h"
#include "WidgetSetupView.h"

using namespace screen_testing;

namespace {

QPalette lightPalette()
{
    return QApplication::style()->standardPalette();
}

QPalette darkPalette()
{
    QPalette p = lightPalette();
    const QColor ink(235, 235, 240), dim(120, 120, 125);
    const std::pair<QPalette::ColorRole, QColor> roles[] = {{QPalette::Window, QColor(38, 38, 40)},
                                                            {QPalette::WindowText, ink},
                                                            {QPalette::Base, QColor(28, 28, 30)},
                                                            {QPalette::AlternateBase, QColor(44, 44, 47)},
                                                            {QPalette::Text, ink},
                                                            {QPalette::Button, QColor(58, 58, 62)},
                                                            {QPalette::ButtonText, ink},
                                                            {QPalette::PlaceholderText, QColor(152, 152, 158)},
                                                            {QPalette::Highlight, QColor(42, 110, 217)},
                                                            {QPalette::HighlightedText, Qt::white},
                                                            {QPalette::Light, QColor(70, 70, 74)},
                                                            {QPalette::Midlight, QColor(58, 58, 62)},
                                                            {QPalette::Mid, QColor(40, 40, 42)},
                                                            {QPalette::Dark, QColor(20, 20, 22)},
                                                            {QPalette::Shadow, Qt::black}};
    for (const auto& [role, color] : roles)
        p.setColor(role, color);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dim);
    return p;
}

} // namespace

class Screenshots : public ScreenFixture {
protected:
    void SetUp() override
    {
        folder_ = qEnvironmentVariable("VELOTIDE_SCREENSHOTS");
        if (folder_.isEmpty())
            GTEST_SKIP() << "VELOTIDE_SCREENSHOTS names no folder";
        ScreenFixture::SetUp();
        QDir().mkpath(folder_);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // The sign-in of the pictures approves at once, with calendar access.
        store.save(client, CredentialStore::clientAccount);
        answerSignInWithCalendarAccess();
    }
    void TearDown() override
    {
        if (!folder_.isEmpty())
            QApplication::setPalette(lightPalette());
        ScreenFixture::TearDown();
    }

    // `make` builds the screen; it is shown in the light and in the dark, and saved.
    void take(const QString& name, const std::function<QWidget*()>& make,
              const std::function<void(QWidget*)>& prepare = {})
    {
        for (const bool dark : {false, true}) {
            QApplication::setPalette(dark ? darkPalette() : lightPalette());
            std::unique_ptr<QWidget> screen(make());
            screen->show();
            if (prepare)
                prepare(screen.get());
            ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
            runFor(300);
            const QPixmap shot = screen->screen()->grabWindow(screen->winId());
            const QPixmap picture = shot.isNull() || shot.size().isEmpty() ? screen->grab() : shot;
            EXPECT_TRUE(picture.save(folder_ + QLatin1Char('/') + name + (dark ? "-dark.png" : "-light.png")));
        }
    }

    QString folder_;
};

TEST_F(Screenshots, Onboarding)
{
    const auto m = model();
    widgets->answer = WidgetCenterClient::Configurations::success({WidgetInfo{"Quendle", "systemMedium"}});
    const auto onboarding = [&](int step, bool explore) {
        return [&, step, explore](QWidget* screen) {
            auto* view = static_cast<OnboardingView*>(screen);
            for (int i = 0; i < step; ++i) {
                if (i == 1 && explore)
                    view->connectionStep()->exploreButton()->click();
                else
                    view->primaryButton()->click();
            }
        };
    };
    const auto make = [&] {
        auto* view = new OnboardingView(
            *m, OnboardingView::defaultSteps(), [] {}, screenServices());
        view->resize(860, 690);
        return view;
    };
    take(QStringLiteral("onboarding-1-welcome"), make, onboarding(0, false));
    take(QStringLiteral("onboarding-2-calendar"), make, onboarding(1, false));
    take(QStringLiteral("onboarding-3-design"), make, onboarding(2, true));
    take(QStringLiteral("onboarding-4-desktop"), make, onboarding(3, true));
    await(m->signIn());
    take(QStringLiteral("onboarding-2-calendar-connected"), make, onboarding(1, false));
}

TEST_F(Screenshots, Settings)
{
    const auto m = model();
    const auto make = [&] { return new SetupView(*m, screenServices()); };
    const auto advanced
        = [](QWidget* screen) { static_cast<SetupView*>(screen)->widgetsSection()->advancedToggle()->click(); };
    take(QStringLiteral("settings-signed-out"), make);
    // The keyboard on the preview card's first link, outlined.
    take(QStringLiteral("settings-preview-keyboard"), make, [](QWidget* screen) {
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
        static_cast<SetupView*>(screen)->previewColumn()->card()->setFocus(Qt::TabFocusReason);
    });
    await(m->signIn());
    take(QStringLiteral("settings-signed-in"), make);
    take(QStringLiteral("settings-signed-in-advanced"), make, advanced);
}

TEST_F(Screenshots, DataUseAndSetupGuide)
{
    const auto m = model();
    widgets->answer = WidgetCenterClient::Configurations::success(
        {WidgetInfo{"Quendle", "systemMedium"}, WidgetInfo{"VelotideAgenda", "systemSmall"}});
    take(QStringLiteral("data-use"), [&] { return new DataUseView(screenServices()); });
    take(QStringLiteral("setup-guide"), [&] {
        // As its window holds it: scrolling, 650 × 690 points with 30 points around.
        auto* window = new QScrollArea;
        window->setFixedSize(650, 690);
        window->setFrameShape(QFrame::NoFrame);
        window->setWidgetResizable(true);
        auto* guide = new WidgetSetupView(*m, false, screenServices());
        guide->setContentsMargins(30, 30, 30, 30);
        window->setWidget(guide);
        return window;
    });
}
