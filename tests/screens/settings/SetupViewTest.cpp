// The settings through their controls, against a real state object.
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <functional>

#include "AgendaGalleryView.h"
#include "CalendarPicker.h"
#include "LinkButton.h"
#include "ScreenFixture.h"
#include "SetupConnectionSection.h"
#include "SetupPreviewColumn.h"
#include "SetupView.h"
#include "SetupWidgetsSection.h"
#include "Sheet.h"
#include "SwitchButton.h"
#include "SymbolLabel.h"
#include "TamselBrand.h"
#include "UserDefaults.h"
#include "ViewWidget.h"

using namespace screen_testing;

namespace {

// Flattens each picker option into "label=tag", so a whole picker compares in one EXPECT_EQ; for
// example the Team calendar becomes "Team=team@group".
std::vector<QString> entries(const CalendarPicker* picker)
{
    std::vector<QString> out;
    for (const auto& option : picker->options())
        out.push_back(option.label + QLatin1Char('=') + option.tag);
    return out;
}

// The message shown while sign-in waits on the browser; the sign-in test checks it right after the
// button is pressed.
const QString waiting = QStringLiteral("Continue in your browser to connect Google Calendar.");

} // namespace

// Tests arrange the fixture's store and answers first, then make the model, then show a view over
// it.
class Settings : public ScreenFixture {
protected:
    // Builds a SetupView over the caller's model, with services carrying the given access note,
    // shows it and hands ownership to the test; the model is passed by reference, so the caller
    // keeps it alive as long as the view.
    std::unique_ptr<SetupView> show(AgendaModel& model, GoogleAccessNote note = GoogleAccessNote::earlyAccess)
    {
        auto view = std::make_unique<SetupView>(model, screenServices(note));
        view->show();
        return view;
    }

    // The model once signed in through the settings, past the first sync.
    std::unique_ptr<AgendaModel> signedIn()
    {
        // The client goes into the store before model() is made, and the sign-in answer is
        // arranged before signIn() is awaited, so the model returned is already signed in.
        store.save(client, CredentialStore::clientAccount);
        answerSignInWithCalendarAccess();
        auto m = model();
        await(m->signIn());
        EXPECT_TRUE(m->signedIn());
        return m;
    }
};

TEST_F(Settings, ImportingTheSetupFileAcceptsAValidFileOnly)
{
    const auto m = model();
    const auto view = show(*m);
    SetupConnectionSection& section = *view->connectionSection();
    // With no client stored yet, the section asks for the setup file and keeps the sign-in button
    // hidden.
    EXPECT_EQ(section.titleLabel()->text(), QStringLiteral("Connect Google Calendar"));
    EXPECT_EQ(section.explanation()->text(),
              QStringLiteral("Google requires a one-time connection setup for this app. "
                             "Import its Google setup file below, then sign in."));
    EXPECT_FALSE(seen(section.signInButton()));

    // The user cancels the file dialog: nothing changes.
    clientFiles->file.reset();
    // The cancelled dialog still counts as one request in clientFiles->asked, but it leaves no
    // message and no client.
    click(section.importButton());
    EXPECT_EQ(clientFiles->asked, 1);
    EXPECT_FALSE(seen(section.messageLabel()));
    EXPECT_FALSE(m->hasClient());

    // A file that is not a desktop client is refused, and says why.
    clientFiles->file = clientFile(R"({"web": {"client_id": "1.apps.googleusercontent.com"}})");
    // A client under "web" rather than "installed" is refused; only that a message appears and
    // that it is not the success text are checked, not its wording.
    click(section.importButton());
    // The refusal is reported asynchronously, so the test waits for the message before checking
    // that no client was stored and that the import button is still offered.
    ASSERT_TRUE(waitUntil([&] { return seen(section.messageLabel()); }));
    EXPECT_FALSE(m->hasClient());
    EXPECT_TRUE(seen(section.messageLabel()));
    EXPECT_FALSE(section.messageLabel()->text().isEmpty());
    EXPECT_NE(section.messageLabel()->text(), QStringLiteral("Google setup is ready. You can now sign in."));
    EXPECT_TRUE(seen(section.importButton()));

    // A desktop client with an id and a secret; once it is stored, the section moves from the
    // import step to the sign-in step.
    clientFiles->file = clientFile(R"({"installed": {"client_id": "7-desk.apps.googleusercontent.com",
                                       "client_secret": "shh"}})");
    click(section.importButton());
    // The client is stored in the secret store, which answers a little later.
    ASSERT_TRUE(waitUntil([&] { return m->hasClient(); }));
    EXPECT_TRUE(m->hasClient());
    // After the store answers, the success text, the browser explanation and the sign-in button
    // all take the place of the import button.
    EXPECT_EQ(section.messageLabel()->text(), QStringLiteral("Google setup is ready. You can now sign in."));
    EXPECT_EQ(section.explanation()->text(),
              QStringLiteral("Sign in in your browser and allow read-only calendar access."));
    EXPECT_TRUE(seen(section.signInButton()));
    EXPECT_FALSE(seen(section.importButton()));
    // Reads the stored client back to show the id was saved exactly as written in the file.
    EXPECT_EQ(store.read<GoogleClient>(CredentialStore::clientAccount)->client_id, "7-desk.apps.googleusercontent.com");
}

TEST_F(Settings, SignInCancelThenConnectFillsThePickerAndDisconnectEmptiesIt)
{
    // A stored client and an arranged sign-in answer make the view open directly on the sign-in
    // step.
    store.save(client, CredentialStore::clientAccount);
    answerSignInWithCalendarAccess();
    const auto m = model();
    const auto view = show(*m);
    SetupConnectionSection& section = *view->connectionSection();
    ASSERT_TRUE(seen(section.signInButton()));

    // With the browser declining, the sign-in stays pending, which leaves time to check the
    // waiting state and press Cancel.
    browser.approves = false;
    click(section.signInButton());
    // While waiting, the sign-in button is relabelled and disabled, and Cancel appears.
    EXPECT_EQ(section.signInButton()->text(), QStringLiteral("Waiting for Google…"));
    EXPECT_FALSE(section.signInButton()->isEnabled());
    EXPECT_TRUE(seen(section.cancelButton()));
    EXPECT_EQ(section.messageLabel()->text(), waiting);
    click(section.cancelButton());
    // Cancelling ends the model's work asynchronously; the cancelled message and the restored
    // button are checked only once the model is no longer busy.
    ASSERT_TRUE(waitUntil([&] { return !m->busy(); }));
    EXPECT_EQ(section.messageLabel()->text(), QStringLiteral("Google sign-in was cancelled."));
    EXPECT_EQ(section.signInButton()->text(), QStringLiteral("Sign in with Google"));
    EXPECT_FALSE(seen(section.cancelButton()));
    EXPECT_FALSE(m->signedIn());

    browser.approves = true;
    click(section.signInButton());
    // Waits until the model is both signed in and idle, so the title, the refresh button and the
    // calendar list are checked after the sign-in has finished its work.
    ASSERT_TRUE(waitUntil([&] { return m->signedIn() && !m->busy(); }));
    EXPECT_EQ(section.titleLabel()->text(), QStringLiteral("Google Calendar connected"));
    EXPECT_EQ(section.titleLabel()->symbol(), QStringLiteral("checkmark.circle.fill"));
    EXPECT_TRUE(seen(section.refreshButton()));
    // The picker holds the account's calendars in list order, the primary one labelled with a
    // "(primary)" suffix and tagged "primary", and that one starts chosen.
    EXPECT_EQ(entries(section.calendarPicker()),
              (std::vector<QString>{QStringLiteral("Ada (primary)=primary"), QStringLiteral("Team=team@group")}));
    EXPECT_EQ(section.calendarPicker()->chosenTag(), QStringLiteral("primary"));
    // Reconnect is not offered after a successful sign-in.
    EXPECT_FALSE(seen(section.reconnectButton()));

    // "Disconnect" acts as soon as the secret store has removed the sign-in; the message
    // confirms it.
    click(section.disconnectButton());
    ASSERT_TRUE(waitUntil([&] { return !m->signedIn(); }));
    EXPECT_FALSE(m->signedIn());
    EXPECT_EQ(section.titleLabel()->text(), QStringLiteral("Connect Google Calendar"));
    EXPECT_TRUE(seen(section.signInButton()));
    EXPECT_EQ(section.messageLabel()->text(), QStringLiteral("Google Calendar disconnected on this Mac."));
    // Without a sign-in the picker falls back to a single entry, "Primary calendar" tagged
    // "primary".
    EXPECT_EQ(entries(section.calendarPicker()), (std::vector<QString>{QStringLiteral("Primary calendar=primary")}));
}

TEST_F(Settings, TheCalendarPickerSyncsAnotherCalendarOnceAndKeepsAnUnlistedOneChoosable)
{
    const auto m = signedIn();
    const auto view = show(*m);
    CalendarPicker* picker = view->connectionSection()->calendarPicker();
    // Clears the sign-in's own requests so that calendarPaths() below holds only the requests of
    // the sync the pick starts.
    server->clearRequests();

    // The option already chosen starts nothing.
    pick(picker, QStringLiteral("Ada (primary)"));
    EXPECT_FALSE(m->busy());
    // Picking another calendar sets the model's id, writes it to the defaults under calendarIDKey,
    // starts a sync at once and disables the picker until the sync ends.
    pick(picker, QStringLiteral("Team"));
    EXPECT_EQ(m->calendarID(), QStringLiteral("team@group"));
    EXPECT_EQ(defaults->string(UserDefaults::calendarIDKey), QStringLiteral("team@group"));
    EXPECT_TRUE(m->busy());
    EXPECT_FALSE(picker->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !m->busy(); }));
    // One sync is exactly three requests: the calendar list, the chosen calendar, then its events,
    // with the id's "@" percent-encoded as "%40".
    EXPECT_EQ(
        calendarPaths(),
        (std::vector<std::string>{"users/me/calendarList", "calendars/team%40group", "calendars/team%40group/events"}));

    // An id the list does not hold stays choosable under the saved calendar's name.
    m->setCalendarID(QStringLiteral("someone@else"));
    // Setting an id the list lacks appends an option labelled "Other" as the last entry and
    // chooses it, so the saved id stays visible in the picker.
    EXPECT_EQ(entries(picker).back(), QStringLiteral("Other=someone@else"));
    EXPECT_EQ(picker->chosenTag(), QStringLiteral("someone@else"));
}

TEST_F(Settings, ACustomCalendarIdIsStoredAsTypedAndSyncedOnceWhenCommitted)
{
    const auto m = signedIn();
    const auto view = show(*m);
    SetupWidgetsSection& section = *view->widgetsSection();
    // The custom id field is not seen until the advanced toggle is clicked; it then starts with
    // the current id, "primary".
    EXPECT_FALSE(seen(section.calendarIDField()));
    click(section.advancedToggle());
    QLineEdit* field = section.calendarIDField();
    ASSERT_TRUE(seen(field));
    EXPECT_EQ(field->text(), QStringLiteral("primary"));
    server->clearRequests();

    field->setFocus();
    field->selectAll();
    // With the old text selected, the typed characters replace it, and each keystroke stores the
    // id in the model and in the defaults right away.
    QTest::keyClicks(field, QStringLiteral("team@group"));
    EXPECT_EQ(m->calendarID(), QStringLiteral("team@group"));
    EXPECT_EQ(defaults->string(UserDefaults::calendarIDKey), QStringLiteral("team@group"));
    // Runs the event loop for 100 ms so that a sync started later by the typing would still show
    // up as a request.
    runFor(100);
    EXPECT_TRUE(server->requests().empty()) << "typing starts no sync";
    EXPECT_FALSE(m->busy());

    // Return commits the field: a sync starts and the field stays disabled until it ends.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(m->busy());
    EXPECT_FALSE(field->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !m->busy(); }));
    EXPECT_EQ(
        calendarPaths(),
        (std::vector<std::string>{"users/me/calendarList", "calendars/team%40group", "calendars/team%40group/events"}));
    // An empty status after the sync means no message was set on the snapshot.
    EXPECT_EQ(m->snapshot().status, "");

    // Committing again without a change, or leaving the field, starts nothing more.
    server->clearRequests();
    // Return on an unchanged value, then moving focus away, both leave the request list empty, so
    // a commit syncs only when the id differs from the last one committed.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    view->connectionSection()->refreshButton()->setFocus();
    runFor(100);
    EXPECT_TRUE(server->requests().empty());

    // Leaving the field after an edit commits it.
    field->setFocus();
    // Backspace turns "team@group" into "team@grou"; moving focus to the refresh button commits
    // that edit without Return, and the sync's last request becomes
    // "calendars/team%40grou/events".
    QTest::keyClick(field, Qt::Key_Backspace);
    view->connectionSection()->refreshButton()->setFocus();
    EXPECT_TRUE(m->busy());
    ASSERT_TRUE(waitUntil([&] { return !m->busy(); }));
    EXPECT_EQ(calendarPaths().back(), "calendars/team%40grou/events");
}

TEST_F(Settings, LaunchAtLoginShowsWhatTheLoginItemReports)
{
    // With registration refused, the click leaves the switch off because it reflects what the
    // login item reports, and the error text goes to the connection section's message label.
    loginItem->refuseRegister = true;
    const auto m = model();
    const auto view = show(*m);
    SwitchButton* launch = view->widgetsSection()->launchAtLoginSwitch();
    EXPECT_FALSE(launch->isChecked());
    click(launch);
    EXPECT_FALSE(launch->isChecked()) << "the switch shows the truth";
    EXPECT_EQ(view->connectionSection()->messageLabel()->text(),
              QStringLiteral("Could not update launch at login: Operation not permitted"));

    // Once registration is allowed, each click flips both the switch and the login item's enabled
    // flag.
    loginItem->refuseRegister = false;
    click(launch);
    EXPECT_TRUE(launch->isChecked());
    EXPECT_TRUE(loginItem->enabled);
    click(launch);
    EXPECT_FALSE(loginItem->enabled);
}

TEST_F(Settings, ShowInMenuBarIsTheApplicationsSettingBothWays)
{
    const auto m = model();
    const auto view = show(*m);
    SwitchButton* menuBar = view->widgetsSection()->menuBarSwitch();
    EXPECT_TRUE(menuBar->isChecked()) << "on by default";
    click(menuBar);
    // Reading with a default of true and getting false shows the click wrote the setting, rather
    // than leaving it unset.
    EXPECT_FALSE(defaults->boolean(UserDefaults::showInMenuBarKey, true));
    // The tray item's "Hide from menu bar" and the like write the same setting.
    defaults->setBoolean(UserDefaults::showInMenuBarKey, true);
    // The shown switch follows the setting when it is written from outside the view.
    EXPECT_TRUE(menuBar->isChecked());
    defaults->setBoolean(UserDefaults::showInMenuBarKey, false);
    // A view made after the setting is stored starts from the stored value.
    const auto again = show(*m);
    EXPECT_FALSE(again->widgetsSection()->menuBarSwitch()->isChecked());
}

TEST_F(Settings, ThePreviewShowsTheSampleWeekUntilConnectedThenTheAgendaAndItsSyncTime)
{
    const auto m = model();
    const auto view = show(*m);
    SetupPreviewColumn& preview = *view->previewColumn();
    EXPECT_EQ(preview.heading()->text(), QStringLiteral("WIDGET PREVIEW"));
    EXPECT_EQ(preview.caption()->text(),
              QStringLiteral("Preview uses sample events. Your events will appear after Google is connected."));
    // Before a connection, the heading and the caption describe the sample week, and no sync time
    // is shown.
    EXPECT_FALSE(seen(preview.lastSynced()));

    // A cached agenda fetched 60 seconds before now, together with a stored sign-in, gives the
    // next model a connected agenda with a fetch time to show.
    AgendaCache::save(googleAgenda(now - 60));
    storeSignIn();
    const auto connected = model();
    const auto shown = show(*connected);
    SetupPreviewColumn& live = *shown->previewColumn();
    EXPECT_EQ(live.heading()->text(), QStringLiteral("YOUR CALENDAR"));
    EXPECT_EQ(live.caption()->text(),
              QStringLiteral("Shows current and upcoming events in your Mac’s time zone. "
                             "Declined and cancelled events are hidden."));
    ASSERT_TRUE(seen(live.lastSynced()));
    // Fetched at 09:59 Berlin time: hours and minutes, in the desktop's 24- or 12-hour style.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Last synced (09:59|9:59\\sAM)$"))
                    .match(live.lastSynced()->text())
                    .hasMatch())
        << live.lastSynced()->text().toStdString();

    // A dark default design draws a dark card, whatever the desktop's appearance.
    WidgetPreferences preferences = connected->widgetPreferences();
    // Only the first design's appearance is changed; the card's colour scheme follows it without
    // the desktop's appearance being touched.
    preferences.designs.front().options.appearance = AgendaAppearance::dark;
    connected->setWidgetPreferences(preferences);
    EXPECT_EQ(live.card()->colorScheme(), viewkit::ColorScheme::dark);

    // Shown, the settings load the account's calendars; the test lets that end before the
    // model goes, whose store resumes no one afterwards.
    EXPECT_TRUE(waitUntil([&] { return !connected->calendars().empty(); })) << "the calendar choices did not load";
}

TEST_F(Settings, TheAccessNoteFollowsTheBuildsGoogleAccess)
{
    const auto m = model();
    const auto early = show(*m, GoogleAccessNote::earlyAccess);
    ASSERT_TRUE(seen(early->connectionSection()->accessNote()));
    EXPECT_TRUE(early->connectionSection()->accessNote()->text().startsWith(QStringLiteral("Early access: request")));
    // links records each URL the view opens; the invitation link opens the support page and
    // nothing else.
    click(early->connectionSection()->invitationLink());
    EXPECT_EQ(links, (std::vector<QUrl>{TamselBrand::support()}));

    const auto pending = show(*m, GoogleAccessNote::verificationPending);
    EXPECT_TRUE(
        pending->connectionSection()->accessNote()->text().startsWith(QStringLiteral("Google verification is")));
    // With verification pending, the note remains but the invitation link is not created at all:
    // it is nullptr, not just hidden.
    EXPECT_EQ(pending->connectionSection()->invitationLink(), nullptr);

    const auto none = show(*m, GoogleAccessNote::none);
    // With no note, the accessNote() widget itself is absent.
    EXPECT_EQ(none->connectionSection()->accessNote(), nullptr);
}

TEST_F(Settings, TheGallerysSettingsSheetHoldsTheSettings)
{
    const auto m = model();
    AgendaGalleryView gallery(*m, screenServices());
    gallery.show();
    // Opening the settings from the gallery creates a Sheet whose content is a SetupView; reject()
    // then closes it.
    gallery.openSettings();
    ASSERT_NE(gallery.settingsSheet(), nullptr);
    EXPECT_NE(qobject_cast<SetupView*>(gallery.settingsSheet()->content()), nullptr);
    gallery.settingsSheet()->reject();
}

TEST_F(Settings, InTheGallerysSheetReturnPressesDoneAfterTheFileDialogIsCancelled)
{
    const auto m = model();
    AgendaGalleryView gallery(*m, screenServices());
    gallery.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&gallery));
    // The import of the connection section (there is no client yet) and the one of the
    // advanced settings.
    const struct {
        // Each row pairs a label for SCOPED_TRACE with a way to reach its import button in the
        // fresh SetupView of each sheet.
        const char* where;
        std::function<QPushButton*(SetupView&)> button;
    } imports[] = {
        {"connection", [](SetupView& view) { return view.connectionSection()->importButton(); }},
        {"advanced",
         [](SetupView& view) {
             // The advanced import button is reached only after the advanced settings are opened,
             // so the lambda clicks the toggle before returning the button.
             click(view.widgetsSection()->advancedToggle());
             return view.widgetsSection()->importButton();
         }},
    };
    for (const auto& import : imports) {
        SCOPED_TRACE(import.where);
        // Each pass opens a new sheet, since the previous pass ends with Done closing it.
        gallery.openSettings();
        Sheet* sheet = gallery.settingsSheet();
        ASSERT_NE(sheet, nullptr);
        // Waits up to 3000 ms for the sheet to become the active window, so that focus and the
        // Return key go to it.
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == sheet; }, 3000));
        QPushButton* button = import.button(*qobject_cast<SetupView*>(sheet->content()));
        // With no file ready the dialog returns nothing, so the sheet stays open and only the
        // count of dialogs asked goes up.
        clientFiles->file.reset(); // the user cancels the file dialog
        const int asked = clientFiles->asked;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(clientFiles->asked, asked + 1);
        // The file dialog gone, its window gives the focus back to the button that opened it.
        button->setFocus(Qt::ActiveWindowFocusReason);
        ASSERT_TRUE(button->hasFocus());

        // Return on the focused import button must not open the dialog again; the count staying at
        // one more, and the sheet closing within 2000 ms, show the key reached the sheet's Done
        // button.
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(clientFiles->asked, asked + 1) << "no second file dialog";
        EXPECT_TRUE(waitUntil([&] { return gallery.settingsSheet() == nullptr; }, 2000)) << "Done closed the sheet";
    }
}
