// A drawn preview's link that has the keyboard takes its own Return, Enter and Space in
// every screen that shows one, before the screen's own use of Return (onboarding's
// "Continue", the settings sheet's Done); with the keyboard anywhere else Return keeps
// that use.
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "AgendaGalleryView.h"
#include "GalleryPreviewPane.h"
#include "GallerySidebar.h"
#include "OnboardingConnectionStep.h"
#include "OnboardingDesignStep.h"
#include "OnboardingView.h"
#include "ScreenFixture.h"
#include "SetupConnectionSection.h"
#include "SetupPreviewColumn.h"
#include "SetupView.h"
#include "Sheet.h"
#include "ViewWidget.h"

using namespace screen_testing;

namespace {

// A screen on the display with its drawn preview, a control elsewhere that leaves Return
// to the screen, and whether the screen's own use of Return has happened (none where the
// screen has none).
struct ShownPlace {
    std::shared_ptr<QWidget> owner;
    QWidget* window = nullptr;
    ViewWidget* card = nullptr;
    QWidget* elsewhere = nullptr;
    std::function<bool()> usedReturn;
};

} // namespace

class DrawnLinkKeys : public ScreenFixture {
public:
    // Each screen with a drawn preview, shown.
    ShownPlace onboardingDesignStep(AgendaModel& model)
    {
        auto view = std::make_shared<OnboardingView>(
            model, OnboardingView::defaultSteps(), [] {}, screenServices());
        view->show();
        view->primaryButton()->click();
        view->connectionStep()->exploreButton()->click();
        OnboardingView* shown = view.get();
        return {view, shown, shown->designStep()->preview(), shown->designStep()->designPicker(),
                [shown] { return shown->step() != OnboardingView::designIndex; }};
    }

    ShownPlace settings(AgendaModel& model)
    {
        auto view = std::make_shared<SetupView>(model, screenServices());
        view->show();
        return {view, view.get(), view->previewColumn()->card(), view->connectionSection()->importButton(), {}};
    }

    ShownPlace gallery(AgendaModel& model)
    {
        auto view = std::make_shared<AgendaGalleryView>(model, screenServices());
        view->show();
        return {view, view.get(), view->previewPane()->card()->card(), view->sidebar(), {}};
    }

    ShownPlace gallerySheet(AgendaModel& model)
    {
        ShownPlace place = gallery(model);
        auto& view = static_cast<AgendaGalleryView&>(*place.owner);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        view.openSettings();
        QPointer<Sheet> sheet = view.settingsSheet();
        auto& settings = *qobject_cast<SetupView*>(sheet->content());
        return {place.owner, sheet, settings.previewColumn()->card(), settings.connectionSection()->importButton(),
                [sheet] { return !sheet || !sheet->isVisible(); }};
    }
};

TEST_F(DrawnLinkKeys, AFocusedLinkTakesItsOwnKeysAndReturnElsewhereKeepsTheScreensUse)
{
    const struct {
        const char* place;
        ShownPlace (DrawnLinkKeys::*show)(AgendaModel&);
    } places[] = {
        {"onboarding's design step", &DrawnLinkKeys::onboardingDesignStep},
        {"settings", &DrawnLinkKeys::settings},
        {"the gallery", &DrawnLinkKeys::gallery},
        {"the gallery's settings sheet", &DrawnLinkKeys::gallerySheet},
    };
    for (const auto& where : places) {
        SCOPED_TRACE(where.place);
        const auto m = model();
        const ShownPlace place = (this->*where.show)(*m);
        ASSERT_TRUE(place.card && place.elsewhere);
        place.window->activateWindow();
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == place.window; }, 3000));
        ASSERT_FALSE(place.card->keyboardLinks().empty());
        const std::string first = place.card->keyboardLinks().front().url;
        const auto opened = [this] {
            std::vector<std::string> urls;
            for (const QUrl& url : links)
                urls.push_back(url.toString().toStdString());
            return urls;
        };

        const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}, {Qt::Key_Space, "Space"}};
        for (const auto& [key, name] : keys) {
            SCOPED_TRACE(name);
            links.clear();
            place.card->setFocus(Qt::TabFocusReason); // in on its first link
            ASSERT_EQ(place.card->focusedLink(), 0u);
            QTest::keyClick(place.card, key);
            EXPECT_EQ(opened(), std::vector<std::string>{first}) << "the link opened";
            if (place.usedReturn) {
                EXPECT_FALSE(place.usedReturn()) << "the screen kept its place";
            }
        }

        links.clear();
        place.elsewhere->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(place.elsewhere->hasFocus());
        QTest::keyClick(place.elsewhere, Qt::Key_Return);
        EXPECT_TRUE(opened().empty());
        if (place.usedReturn) {
            EXPECT_TRUE(waitUntil(place.usedReturn, 2000)) << "Return away from the drawing is the screen's";
        }
    }
}
