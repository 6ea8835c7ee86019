// Onboarding through its controls, against a real state object.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTest>

#include "CalendarPicker.h"
#include "OnboardingConnectionStep.h"
#include "OnboardingDesignStep.h"
#include "OnboardingView.h"
#include "OnboardingWelcomeStep.h"
#include "ScreenFixture.h"
#include "StepIndicator.h"
#include "ViewWidget.h"
#include "WidgetPreferencesStore.h"
#include "WidgetSetupView.h"

using namespace screen_testing;

namespace {

// The combo box's item texts in index order, so a whole list can be compared at once.
std::vector<QString> entries(const QComboBox* picker)
{
    std::vector<QString> out;
    for (int i = 0; i < picker->count(); ++i)
        out.push_back(picker->itemText(i));
    return out;
}

} // namespace

class Onboarding : public ScreenFixture {
protected:
    // Builds the view with the default steps and a callback that counts completions, then shows
    // it. The caller owns the returned view.
    std::unique_ptr<OnboardingView> show(AgendaModel& model)
    {
        auto view = std::make_unique<OnboardingView>(
            model, OnboardingView::defaultSteps(), [this] { ++finished; }, screenServices());
        view->show();
        return view;
    }

    OnboardingConnectionStep& connection(OnboardingView& view) { return *view.connectionStep(); }
    OnboardingDesignStep& design(OnboardingView& view) { return *view.designStep(); }

    // How many times onboarding has reported completion. Tests check that it stays 0 until the
    // last step.
    int finished = 0;
};

TEST_F(Onboarding, WithoutAClientTheUserCanOnlyExploreWithSampleEvents)
{
    const auto m = model();
    // With no client, connecting is impossible. The connect button stays disabled, and Continue
    // stays off until the user explores.
    ASSERT_FALSE(m->hasClient());
    const auto view = show(*m);
    EXPECT_EQ(view->step(), 0);
    EXPECT_FALSE(seen(view->backButton()));
    EXPECT_FALSE(seen(view->reviewButton()));
    EXPECT_FALSE(seen(view->welcomeStep()->returningNote()));
    // Step 0 is the welcome. Neither the back button nor the review button is shown there for a
    // new user.
    EXPECT_EQ(view->primaryButton()->text(), QStringLiteral("Get started"));

    click(view->primaryButton());
    ASSERT_EQ(view->step(), 1);
    EXPECT_TRUE(seen(connection(*view).signedOutBlock()));
    EXPECT_EQ(connection(*view).connectButton()->text(), QStringLiteral("Connect Google Calendar"));
    EXPECT_FALSE(connection(*view).connectButton()->isEnabled());
    EXPECT_EQ(view->primaryButton()->text(), QStringLiteral("Continue"));
    EXPECT_FALSE(view->primaryButton()->isEnabled());
    EXPECT_TRUE(seen(connection(*view).earlyAccessBox()));

    // Exploring skips the connection and jumps to the design step, index 2, in demo mode.
    click(connection(*view).exploreButton());
    EXPECT_EQ(view->step(), 2);
    EXPECT_TRUE(view->demo());
    // Two steps done, the third current, the fourth ahead.
    const StepIndicator& steps = *view->stepIndicator();
    // symbolName turns each mark into an icon name. Finished steps get a filled checkmark, the
    // current step its filled number, and later steps an outlined number.
    const std::vector<QString> marks{
        StepIndicator::symbolName(steps.mark(0), 0), StepIndicator::symbolName(steps.mark(1), 1),
        StepIndicator::symbolName(steps.mark(2), 2), StepIndicator::symbolName(steps.mark(3), 3)};
    EXPECT_EQ(marks,
              (std::vector<QString>{QStringLiteral("checkmark.circle.fill"), QStringLiteral("checkmark.circle.fill"),
                                    QStringLiteral("3.circle.fill"), QStringLiteral("4.circle")}));
    // Only the current step's title is demi-bold.
    EXPECT_EQ(steps.title(2)->font().weight(), QFont::DemiBold);
    EXPECT_EQ(steps.title(3)->font().weight(), QFont::Normal);

    // Back on the connection step the sample events still let the user go on.
    click(view->backButton());
    EXPECT_EQ(view->step(), 1);
    // In demo mode the connection step allows Continue even though no account is connected.
    EXPECT_TRUE(view->primaryButton()->isEnabled());
    EXPECT_EQ(finished, 0);
}

TEST_F(Onboarding, TheChosenDesignBecomesTheDefaultWhenTheStepIsConfirmedAndIsSavedAtOnce)
{
    const auto m = model();
    const auto view = show(*m);
    click(view->primaryButton());
    click(connection(*view).exploreButton());
    OnboardingDesignStep& step = design(*view);
    // The selection starts at the model's default design, "up-next".
    EXPECT_EQ(view->selection(), QStringLiteral("up-next"));
    EXPECT_EQ(entries(step.designPicker()),
              (std::vector<QString>{QStringLiteral("Up Next"), QStringLiteral("My Day"), QStringLiteral("My Week")}));
    EXPECT_EQ(entries(step.appearancePicker()),
              (std::vector<QString>{QStringLiteral("Match System Settings"), QStringLiteral("Light"),
                                    QStringLiteral("Dark")}));
    EXPECT_EQ(
        entries(step.spacingPicker()),
        (std::vector<QString>{QStringLiteral("Compact"), QStringLiteral("Comfortable"), QStringLiteral("Spacious")}));

    // Which toggles a design offers follows its layout.
    const struct {
        const char* design;
        bool weekends;
        bool collapse;
    } layouts[] = {{"Up Next", false, false}, {"My Day", false, true}, {"My Week", true, true}};
    // Expected toggles per layout: weekends only for My Week, collapse for My Day and My Week.
    // seen checks whether each toggle is visible.
    for (const auto& layout : layouts) {
        pick(step.designPicker(), QString::fromLatin1(layout.design));
        EXPECT_EQ(seen(step.weekendsToggle()), layout.weekends) << layout.design;
        EXPECT_EQ(seen(step.collapseToggle()), layout.collapse) << layout.design;
    }
    // Picking changes nothing in the model until the step is confirmed.
    EXPECT_EQ(view->selection(), QStringLiteral("week"));
    EXPECT_EQ(m->widgetPreferences().defaultDesignID, "up-next");
    EXPECT_FALSE(std::filesystem::exists(*WidgetPreferencesStore::location()));

    // The reload count before confirming, so the one reload that confirming causes can be checked.
    const int reloads = widgets->reloads;
    // Confirming makes "week" the default and saves it immediately, without the model's delay. It
    // also reloads the widgets exactly once.
    click(view->primaryButton());
    EXPECT_EQ(view->step(), 3);
    EXPECT_EQ(m->widgetPreferences().defaultDesignID, "week");
    EXPECT_FALSE(m->hasUnappliedDesigns());
    EXPECT_EQ(WidgetPreferencesStore::load().defaultDesignID, "week") << "saved at once, not after the wait";
    EXPECT_EQ(widgets->reloads, reloads + 1);

    // The last step: the compact guide and the note on sample events; "Open Velotide" ends.
    EXPECT_TRUE(seen(view->setupGuide()));
    EXPECT_TRUE(view->setupGuide()->compact());
    EXPECT_TRUE(seen(view->demoNote()));
    EXPECT_EQ(view->primaryButton()->text(), QStringLiteral("Open Velotide"));
    EXPECT_EQ(finished, 0);
    // Return presses it, as a dialog's default button.
    view->activateWindow();
    // Return only reaches the default button in the active window, so the test first waits for
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(finished, 1);
}

TEST_F(Onboarding, AFailedSaveKeepsTheDesignStepWithItsError)
{
    const auto m = model();
    const auto view = show(*m);
    click(view->primaryButton());
    click(connection(*view).exploreButton());
    // A folder where the designs file belongs: the save cannot replace it.
    const auto designs = *WidgetPreferencesStore::location();
    std::filesystem::create_directories(designs / "in-the-way");

    // The confirm fails, so the view stays on step 2. The design step's error label shows the
    // model's error text.
    click(view->primaryButton());
    EXPECT_EQ(view->step(), 2);
    EXPECT_FALSE(m->designError().isEmpty());
    EXPECT_TRUE(seen(design(*view).errorLabel()));
    EXPECT_EQ(design(*view).errorLabel()->text(), m->designError());

    // Removing the folder lets the same click succeed, and the model's error is cleared.
    std::filesystem::remove_all(designs);
    click(view->primaryButton());
    EXPECT_EQ(view->step(), 3);
    EXPECT_TRUE(m->designError().isEmpty());
}

TEST_F(Onboarding, OptionsAreWrittenIntoTheChosenDesignAndThePreviewFollowsItsAppearance)
{
    const auto m = model();
    const auto view = show(*m);
    click(view->primaryButton());
    click(connection(*view).exploreButton());
    OnboardingDesignStep& step = design(*view);
    // Each pick and toggle writes straight into the model's "week" design. The default stays
    // "up-next" because nothing was confirmed.
    pick(step.designPicker(), QStringLiteral("My Week"));
    pick(step.appearancePicker(), QStringLiteral("Dark"));
    pick(step.spacingPicker(), QStringLiteral("Spacious"));
    click(step.weekendsToggle());
    const WidgetOptions options = m->widgetPreferences().design("week").options;
    EXPECT_EQ(options.appearance, AgendaAppearance::dark);
    EXPECT_EQ(options.spacing, AgendaSpacing::spacious);
    EXPECT_TRUE(options.showWeekends);
    EXPECT_EQ(m->widgetPreferences().defaultDesignID, "up-next");
    // The preview takes its colour scheme from the chosen appearance, here dark.
    EXPECT_EQ(step.preview()->colorScheme(), viewkit::ColorScheme::dark);
    // The options are saved by the model's own wait.
    EXPECT_TRUE(m->hasUnappliedDesigns());
    // The model saves on its own delay, and the test allows up to 3000 ms for it.
    EXPECT_TRUE(waitUntil([&] { return !m->hasUnappliedDesigns(); }, 3000));
    EXPECT_EQ(WidgetPreferencesStore::load().design("week").options.spacing, AgendaSpacing::spacious);

    // A design picked but not confirmed is forgotten when onboarding is shown again.
    view->hide();
    view->show();
    // Showing the view again resets the selection to the model's default.
    EXPECT_EQ(view->selection(), QStringLiteral("up-next"));
}

TEST_F(Onboarding, ThePreviewsLinksGoWhereTheWidgetsLinksGo)
{
    const auto m = model();
    const auto view = show(*m);
    click(view->primaryButton());
    click(connection(*view).exploreButton());
    ViewWidget& preview = *design(*view).preview();
    // The preview must have drawn at least one link, because the first one is clicked next.
    ASSERT_FALSE(preview.keyboardLinks().empty());
    const viewkit::LinkRegion& first = preview.keyboardLinks().front();
    // Clicks the centre of the first link's frame, in preview coordinates.
    QTest::mouseClick(&preview, Qt::LeftButton, {},
                      QPoint(static_cast<int>(first.frame.x + first.frame.width / 2),
                             static_cast<int>(first.frame.y + first.frame.height / 2)));
    EXPECT_EQ(links, std::vector<QUrl>{QUrl(QString::fromStdString(first.url))});

    // From the keyboard: Shift+Tab comes in at the last link, Space opens it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    // Focus is cleared first so that setFocus counts as a fresh entry. The backtab reason then
    // lands focus on the last link.
    preview.clearFocus();
    preview.setFocus(Qt::BacktabFocusReason);
    // Space opens the focused link, making it the second URL recorded.
    QTest::keyClick(&preview, Qt::Key_Space);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links.back(), QUrl(QString::fromStdString(preview.keyboardLinks().back().url)));
}

TEST_F(Onboarding, AReturningUserMayOpenAtOnceOrReviewTheSetup)
{
    // A stored sign-in plus an agenda cached 60 seconds ago make the model signed in from the
    // start. The welcome step then takes its returning-user form.
    storeSignIn();
    AgendaCache::save(googleAgenda(now - 60));
    const auto m = model();
    ASSERT_TRUE(m->signedIn());
    const auto view = show(*m);
    EXPECT_TRUE(seen(view->welcomeStep()->returningNote()));
    EXPECT_TRUE(seen(view->reviewButton()));
    EXPECT_TRUE(seen(view->openNowButton()));
    // For a returning user, the open-now and review buttons take the primary button's place.
    EXPECT_FALSE(seen(view->primaryButton()));

    click(view->reviewButton());
    ASSERT_EQ(view->step(), 1);
    EXPECT_TRUE(seen(connection(*view).signedInBlock()));
    // Shown, the step has the calendars loaded for its picker.
    CalendarPicker* picker = connection(*view).calendarPicker();
    // The picker's calendars load asynchronously once the step is shown. The fake server provides
    // two of them.
    ASSERT_TRUE(waitUntil([&] { return picker->count() == 2; }));
    EXPECT_EQ(entries(picker), (std::vector<QString>{QStringLiteral("Ada (primary)"), QStringLiteral("Team")}));
    EXPECT_TRUE(view->primaryButton()->isEnabled());

    // Picking another calendar syncs it once.
    server->clearRequests();
    pick(picker, QStringLiteral("Team"));
    EXPECT_EQ(m->calendarID(), QStringLiteral("team@group"));
    // While the sync runs, both the picker and Continue are disabled.
    EXPECT_TRUE(m->busy());
    EXPECT_FALSE(picker->isEnabled());
    EXPECT_FALSE(view->primaryButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !m->busy(); }));
    // The request path carries the calendar id percent-encoded, with "@" written as "%40".
    EXPECT_EQ(calendarPaths().back(), "calendars/team%40group/events");

    click(view->backButton());
    click(view->openNowButton());
    EXPECT_EQ(finished, 1);
    // Opening from a reviewed setup finishes without writing any designs file.
    EXPECT_FALSE(std::filesystem::exists(*WidgetPreferencesStore::location())) << "no design was applied";
}

TEST_F(Onboarding, SigningInWaitsForTheBrowserAndCanBeCancelled)
{
    // Stores the client so connecting is possible. The fake server is set to answer a sign-in with
    // calendar access.
    store.save(client, CredentialStore::clientAccount);
    answerSignInWithCalendarAccess();
    const auto m = model();
    const auto view = show(*m);
    click(view->primaryButton());
    OnboardingConnectionStep& step = connection(*view);

    // The fake browser declines, so the sign-in keeps waiting until it is cancelled.
    browser.approves = false;
    click(step.connectButton());
    EXPECT_EQ(step.connectButton()->text(), QStringLiteral("Waiting for Google…"));
    EXPECT_FALSE(step.connectButton()->isEnabled());
    EXPECT_TRUE(seen(step.cancelButton()));
    // The loading row belongs to the first sync, not to the wait for the browser.
    EXPECT_FALSE(seen(step.loadingRow()));
    EXPECT_EQ(step.messageLabel()->text(), QStringLiteral("Continue in your browser to connect Google Calendar."));
    click(step.cancelButton());
    ASSERT_TRUE(waitUntil([&] { return !m->busy(); }));
    EXPECT_EQ(step.messageLabel()->text(), QStringLiteral("Google sign-in was cancelled."));
    EXPECT_EQ(step.connectButton()->text(), QStringLiteral("Connect Google Calendar"));
    EXPECT_FALSE(seen(step.cancelButton()));

    // While the first sync runs, the step says so and "Continue" waits.
    bool loadingShown = false;
    bool continueWaited = true;
    QObject::connect(m.get(), &AgendaModel::busyChanged, [&] {
        if (m->busy() && !m->signingIn()) {
            loadingShown = seen(step.loadingRow());
            continueWaited = !view->primaryButton()->isEnabled();
        }
    });
    browser.approves = true;
    click(step.connectButton());
    ASSERT_TRUE(waitUntil([&] { return m->signedIn() && !m->busy(); }));
    EXPECT_TRUE(seen(step.signedInBlock()));
    EXPECT_TRUE(loadingShown);
    EXPECT_TRUE(continueWaited);
    // After the sync, the loading row and the message are hidden, and Continue is enabled.
    EXPECT_FALSE(seen(step.loadingRow()));
    EXPECT_FALSE(seen(step.messageLabel()));
    EXPECT_TRUE(view->primaryButton()->isEnabled());
}
