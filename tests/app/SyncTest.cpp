// The sync and the operations on the connection: what each publishes, saves and says.
#include "ModelFixture.h"

#include <fstream>

#include "AgendaCodec.h"
#include "AtomicFile.h"

using namespace model_testing;
using testing_support::local;

namespace {

// Status texts a failed sync leaves in the snapshot and in the saved file. The first is used while
// the account stays signed in. The second is used once the refresh token is gone, as
// AFailedSyncKeepsTheEventsAndSaysWhy chooses through c.signedIn.
const std::string pausedStatus = "Sync paused. Open Velotide.";
const std::string reconnectStatus = "Reconnect Google Calendar in Velotide.";

// What the agenda was before: fetched from Google a minute ago (so that the launch check
// leaves it), with one event of the "focus" label.
AgendaSnapshot earlierAgenda(Moment fetchedAt)
{
    AgendaSnapshot s = googleAgenda(fetchedAt, {"earlier"});
    s.calendarID = "old@group";
    s.accountID = "old@example.com";
    s.calendarName = "Old";
    // The colour and label text are tied to labelID "focus", which the fetched labelled event also
    // carries. A sync that gets no metadata can then be seen taking them over from the saved
    // events.
    s.events[0].colorHex = "#123456";
    s.events[0].colorLabel = "Deep work";
    s.events[0].labelID = "focus";
    return s;
}

// An events page of one event with the label "focus" and one without any colour.
const std::string labelledAndPlain = R"({"items": [
    {"id": "l", "summary": "Labelled", "start": {"dateTime": "2026-03-04T09:00:00Z"},
     "end": {"dateTime": "2026-03-04T10:00:00Z"}, "eventLabelId": "focus"},
    {"id": "p", "summary": "Plain", "start": {"dateTime": "2026-03-04T11:00:00Z"},
     "end": {"dateTime": "2026-03-04T12:00:00Z"}}]})";

} // namespace

// Fixture of the sync tests: each test gets a signed-in model whose launch found a fresh agenda,
// so the requests and widget reloads counted later come only from the test's own steps.
class Sync : public ModelFixture {
protected:
    // Stores a sign-in, with or without the calendar scope, and caches an agenda fetched a minute
    // before now. The model started over them makes no request because that agenda is recent,
    // which the EXPECT checks.
    std::unique_ptr<AgendaModel> signedInModel(bool calendarScope = true)
    {
        storeSignIn(calendarScope);
        AgendaCache::save(earlierAgenda(now - 60));
        // Cleared before the start so that the emptiness check sees only requests that
        // startedModel made.
        server->clearRequests();
        auto model = startedModel();
        EXPECT_TRUE(server->requests().empty()) << "synced a minute ago";
        // The launch may already have reloaded the widgets; zeroing here makes each test's reload
        // count start from its own steps.
        widgets->reloads = 0;
        return model;
    }
};

TEST_F(Sync, PublishesSavesAndAnnouncesTheChosenCalendarsTwoWeeks)
{
    const auto model = signedInModel();
    std::vector<bool> busy;
    // Records the value of busy at each busyChanged. One sync must switch it on once and off once,
    // giving {true, false}.
    QObject::connect(model.get(), &AgendaModel::busyChanged, [&] { busy.push_back(model->busy()); });
    // An id of whitespace only, which the sync treats as blank.
    model->setCalendarID(QStringLiteral("  \n"));
    // Moves the clock so the new fetchedAt differs from the cached agenda's, which was now - 60 at
    // setup.
    now = now + 30;
    await(model->sync());

    // The sync's three requests, in this order: the calendar list, the chosen calendar's metadata,
    // then its events.
    EXPECT_EQ(calendarPaths(), (std::vector<std::string>{"users/me/calendarList", "calendars/primary",
                                                         "calendars/primary/events"}))
        << "a blank calendar id asks for the primary calendar";
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    const AgendaSnapshot& s = model->snapshot();
    EXPECT_EQ(s.fetchedAt, now);
    EXPECT_EQ(s.timeZoneID, "Europe/Berlin");
    EXPECT_EQ(s.status, "");
    EXPECT_TRUE(s.connected);
    EXPECT_EQ(s.source, "google");
    // The window is 14 local days, from midnight of 2 March to midnight of 16 March 2026, in the
    // time zone the metadata reports.
    EXPECT_EQ(s.coverageStart, local("Europe/Berlin", 2026, 3, 2));
    EXPECT_EQ(s.coverageEnd, local("Europe/Berlin", 2026, 3, 16));
    EXPECT_EQ(s.calendarID, "me@example.com") << "the id the metadata reports";
    EXPECT_EQ(s.accountID, "me@example.com") << "the primary calendar of the list";
    EXPECT_EQ(s.calendarName, "Ada");
    ASSERT_EQ(s.events.size(), 2u);
    // The labelled event takes the label colour and text from this sync's metadata, not the
    // "#123456"/"Deep work" of the cached agenda.
    EXPECT_EQ(s.events[0].colorHex, "#B39DDB") << "the label's colour from the metadata";
    EXPECT_EQ(s.events[0].colorLabel, "Focus");
    ASSERT_EQ(model->calendars().size(), 2u);
    EXPECT_EQ(model->calendars()[0].id, "me@example.com");
    EXPECT_FALSE(model->needsCalendarPermission());
    EXPECT_TRUE(model->message().isEmpty());
    EXPECT_FALSE(model->busy());

    // Read back from disk to show that the sync saved the agenda as well as publishing it.
    const AgendaSnapshot saved = AgendaCache::read();
    EXPECT_EQ(saved.fetchedAt, now);
    EXPECT_EQ(saved.events.size(), 2u);
    EXPECT_EQ(saved.calendarName, "Ada");
    // One reload, made after the save.
    EXPECT_EQ(widgets->reloads, 1);
}

// A busy account: 500 events in five pages of 100 over the two weeks. The access token
// that the sync's first request obtains serves every request after it.
TEST_F(Sync, AWholeSyncOfFiveHundredEventsCostsOneTokenRequest)
{
    const auto model = signedInModel();
    // Answers by path. The list gets the calendar list, any other non-events path gets the
    // metadata, and an events request gets the page named by its pageToken query value; no token
    // means page 0.
    calendarAnswer = [](const Request& r) -> Response {
        const std::string path = r.path();
        if (path.ends_with("/users/me/calendarList"))
            return {200, calendarList(), {}};
        if (!path.ends_with("/events"))
            return {200, metadata("me@example.com", "Ada"), {}};
        const auto query = r.query();
        const auto token = query.find("pageToken");
        // Page numbers serve as page tokens: page 0 names "1" as its next page, and so on.
        const int page = token == query.end() ? 0 : std::stoi(token->second);
        std::string items;
        // Page p holds events p*100 to p*100+99, so five pages give e0 to e499, each once.
        for (int i = page * 100; i < page * 100 + 100; ++i) {
            char start[32], end[32];
            // Event i falls on day 2 + i % 14 in slot i / 14, three slots an hour from 06:00. For
            // i = 499: day 11 and slot 35, so 06:00 + 11 h + 40 min = 17:40. The event ends ten
            // seconds later, which keeps every event inside the two weeks.
            const int day = 2 + i % 14, slot = i / 14; // 36 slots of 20 minutes a day from 06:00
            std::snprintf(start, sizeof start, "2026-03-%02dT%02d:%02d:00Z", day, 6 + slot / 3, slot % 3 * 20);
            std::snprintf(end, sizeof end, "2026-03-%02dT%02d:%02d:10Z", day, 6 + slot / 3, slot % 3 * 20);
            // A comma precedes every item but the first.
            items += std::string(items.empty() ? "" : ",") + R"({"id": "e)" + std::to_string(i) + R"(", "start": {"dateTime": ")"
                + start + R"("}, "end": {"dateTime": ")" + end + R"("}})";
        }
        // Pages 0 to 3 name a next page and page 4 names none, which ends the paging after five
        // pages.
        const std::string next = page < 4 ? R"(, "nextPageToken": ")" + std::to_string(page + 1) + "\"" : "";
        return {200, R"({"items": [)" + items + "]" + next + "}", {}};
    };
    now = now + 30;
    await(model->sync());

    EXPECT_TRUE(model->message().isEmpty()) << model->message().toStdString();
    EXPECT_EQ(model->snapshot().events.size(), 500u);
    // A single token request: the access token obtained once serves all seven calendar requests.
    EXPECT_EQ(tokenRequests, 1);
    const auto requests = calendarRequests();
    // 1 list + 1 metadata + 5 event pages = 7.
    EXPECT_EQ(requests.size(), 7u) << "the list, the metadata and five pages of events, none refused";
    for (const auto& r : requests)
        EXPECT_EQ(r.header("authorization"), "Bearer access-1") << r.target;
}

TEST_F(Sync, EventsWithoutColourTakeTheChosenCalendarsColour)
{
    const auto model = signedInModel();
    eventsAnswer = labelledAndPlain;
    // Each case gives the id chosen, the metadata path expected (the id percent-encoded, "@" as
    // "%40"), and the colour expected for the event without a colour.
    const struct {
        const char* calendarID;
        const char* path;
        const char* plainColor;
    } cases[] = {
        {"primary", "calendars/primary", "#9FC6E7"},
        {"team@group", "calendars/team%40group", "#7BD148"},
        {"other@group", "calendars/other%40group", "#039BE5"}, // not in the account's list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calendarID);
        // Cleared per case so calendarPaths holds only this sync's three requests.
        server->clearRequests();
        model->setCalendarID(QString::fromUtf8(c.calendarID));
        await(model->sync());
        ASSERT_EQ(calendarPaths().size(), 3u);
        // The metadata request comes second, after the list.
        EXPECT_EQ(calendarPaths()[1], c.path);
        ASSERT_EQ(model->snapshot().events.size(), 2u);
        // The labelled event keeps the label's colour whichever calendar is chosen.
        EXPECT_EQ(model->snapshot().events[0].colorHex, "#B39DDB");
        EXPECT_EQ(model->snapshot().events[1].colorHex, c.plainColor);
    }
    // After the loop the last case's calendar stands: its id, and the name its metadata reported,
    // even though the account's list lacks it.
    EXPECT_EQ(model->snapshot().calendarID, "other@group");
    EXPECT_EQ(model->snapshot().calendarName, "Other");
}

TEST_F(Sync, WithoutTheCalendarScopeOnlyTheEventsAreFetched)
{
    const auto model = signedInModel(/*calendarScope=*/false);
    // The stored scopes lack the calendar scope, so the model asks for permission before any sync.
    ASSERT_TRUE(model->needsCalendarPermission());
    eventsAnswer = labelledAndPlain;
    await(model->sync());

    // Only the primary calendar's events are fetched: no list and no metadata request.
    EXPECT_EQ(calendarPaths(), (std::vector<std::string>{"calendars/primary/events"}));
    EXPECT_TRUE(model->needsCalendarPermission());
    EXPECT_TRUE(model->calendars().empty());
    const AgendaSnapshot& s = model->snapshot();
    // With no metadata, the calendar fields come from the cached agenda rather than being cleared.
    EXPECT_EQ(s.calendarID, "old@group") << "kept from the previous agenda";
    EXPECT_EQ(s.accountID, "old@example.com");
    EXPECT_EQ(s.calendarName, "Old");
    ASSERT_EQ(s.events.size(), 2u);
    // The labelled event, which has the same labelID as the saved event, gets the saved colour and
    // label text.
    EXPECT_EQ(s.events[0].colorHex, "#123456") << "the label colour the saved events carried";
    EXPECT_EQ(s.events[0].colorLabel, "Deep work");
}

TEST_F(Sync, AFailedSyncKeepsTheEventsAndSaysWhy)
{
    // Each case sets the token and calendar handlers, the message (empty means only that one is
    // shown), whether the model stays signed in, and how many calendars it then lists.
    struct Case {
        const char* name;
        FakeGoogleServer::Handler token;
        FakeGoogleServer::Handler calendar;
        std::string message;
        bool signedIn;
        std::size_t calendars;
    };
    // In the first case the list arrives (two calendars are shown) before the metadata fails. In
    // the second case, refusing the refresh token with invalid_grant signs out and lists nothing.
    const Case cases[] = {
        {"the metadata request fails after the list", nullptr,
         [](const Request& r) {
             if (r.path().ends_with("calendarList"))
                 return Response{200, calendarList(), {}};
             return Response{404, R"({"error": {"code": 404}})", {}};
         },
         "", true, 2},
        {"Google refuses the refresh token",
         [](const Request&) { return Response{400, R"({"error": "invalid_grant"})", {}}; }, nullptr,
         "Your Google connection expired or was revoked. Sign in again.", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = signedInModel();
        tokenAnswer = c.token;
        calendarAnswer = c.calendar;
        await(model->sync());

        // A case with an empty message checks only that some message is shown.
        if (!c.message.empty()) {
            EXPECT_EQ(model->message().toStdString(), c.message);
        }
        EXPECT_FALSE(model->message().isEmpty());
        EXPECT_EQ(model->signedIn(), c.signedIn);
        // The refresh token stays in the store exactly when the model stays signed in.
        EXPECT_EQ(store.read<std::string>(CredentialStore::refreshAccount).has_value(), c.signedIn);
        EXPECT_EQ(model->calendars().size(), c.calendars);
        const std::string status = c.signedIn ? pausedStatus : reconnectStatus;
        // The failure keeps the cached agenda from setup, with only its status changed.
        AgendaSnapshot expected = earlierAgenda(now - 60);
        // The published snapshot and the saved file must agree.
        for (const AgendaSnapshot& s : {model->snapshot(), AgendaCache::read()}) {
            EXPECT_EQ(s.status, status);
            EXPECT_EQ(s.fetchedAt, expected.fetchedAt);
            EXPECT_EQ(s.calendarName, expected.calendarName);
            ASSERT_EQ(s.events.size(), 1u);
            EXPECT_EQ(s.events[0].id, "earlier");
        }
        EXPECT_FALSE(model->busy());
        // One reload, for saving the failure status.
        EXPECT_EQ(widgets->reloads, 1);
        // Resets the handlers and stores the sign-in again, so the next case's signedInModel
        // starts from the default answers and a stored refresh token.
        tokenAnswer = nullptr;
        calendarAnswer = nullptr;
        storeSignIn();
    }
}

TEST_F(Sync, ASaveThatFailsShowsItsTextAndReloadsNothing)
{
    const auto model = signedInModel();
    // The shared folder's place is taken by a file: nothing can be saved in it.
    std::filesystem::remove_all(agendaFile().parent_path());
    std::ofstream(agendaFile().parent_path()) << "in the way";
    await(model->sync());

    // The fetched agenda is still published even though the save failed.
    EXPECT_EQ(model->snapshot().source, "google");
    EXPECT_EQ(model->snapshot().fetchedAt, now) << "the screens show the new agenda";
    EXPECT_TRUE(model->message().startsWith(QStringLiteral("Could not"))) << model->message().toStdString();
    // The widgets reload only after a save that succeeds, so here they do not reload at all.
    EXPECT_EQ(widgets->reloads, 0);
}

TEST_F(Sync, RefreshFromTheUser)
{
    const auto model = signedInModel();
    await(model->refreshFromUser());
    EXPECT_EQ(calendarPaths().size(), 3u);
    // refreshFromUser reloads the widgets before syncing and again after the sync's save, giving
    // two.
    EXPECT_EQ(widgets->reloads, 2) << "before the sync and after its save";

    // A refresh while a sync runs reloads the widgets and is otherwise dropped.
    server->clearRequests();
    widgets->reloads = 0;
    // Not awaited, so the sync is still running and the model is busy.
    auto running = model->sync();
    ASSERT_TRUE(model->busy());
    // This refresh only reloads the widgets; it starts no second sync and sets no message.
    await(model->refreshFromUser());
    EXPECT_TRUE(model->message().isEmpty());
    await(std::move(running));
    EXPECT_EQ(calendarPaths().size(), 3u);
    // Still three requests. The two reloads are one from the dropped refresh and one after the
    // running sync's save.
    EXPECT_EQ(widgets->reloads, 2);

    // Signed out: the widgets reload and the user learns how to connect.
    await(model->disconnect());
    server->clearRequests();
    widgets->reloads = 0;
    await(model->refreshFromUser());
    EXPECT_EQ(model->message(), QStringLiteral("Connect Google Calendar in Connection & Settings to refresh "
                                               "directly. Your saved events are still available."));
    EXPECT_EQ(widgets->reloads, 1);
    // Signed out, the refresh makes no request.
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(Sync, CalendarChoicesLoadOnceForTheAccountStillConnected)
{
    auto model = signedInModel();
    await(model->loadCalendarChoices());
    EXPECT_EQ(model->calendars().size(), 2u);
    await(model->loadCalendarChoices());
    // The second call is answered from the loaded list.
    EXPECT_EQ(calendarPaths().size(), 1u) << "loaded once";

    // A disconnect while the list is on its way, from the choices or from a sync: the late
    // list is not shown for an account that is gone.
    for (const bool fromSync : {false, true}) {
        SCOPED_TRACE(fromSync ? "sync" : "calendar choices");
        model = signedInModel();
        // The lambda captures model by reference, so it disconnects the model of the current
        // iteration.
        calendarAnswer = [&](const Request& r) {
            // Any other request fails, so a sync that went on could not succeed.
            if (!r.path().ends_with("calendarList"))
                return Response{404, "{}", {}};
            await(model->disconnect());
            return Response{200, calendarList(), {}};
        };
        await(fromSync ? model->sync() : model->loadCalendarChoices());
        calendarAnswer = nullptr;
        // Only the list request was made: the sync stops after it once the account is gone.
        EXPECT_EQ(calendarPaths().size(), 1u);
        EXPECT_TRUE(model->calendars().empty());
        EXPECT_FALSE(model->signedIn());
        EXPECT_EQ(model->message(), QStringLiteral("Google Calendar disconnected on this Mac."));
    }
    // The status is the disconnected agenda's, not the paused status a failed sync sets.
    EXPECT_EQ(model->snapshot().status, "Connect Google Calendar in Velotide.") << "the sync that failed after says nothing";

    // Without the calendar scope nothing is asked.
    model = signedInModel(/*calendarScope=*/false);
    // Without the calendar scope, loadCalendarChoices sends no request.
    await(model->loadCalendarChoices());
    EXPECT_TRUE(server->requests().empty());
}

// The user disconnects or imports a new client while a sync waits for its events: when the
// events (or the failure) arrive, the sync leaves the new state as it is, in the screens
// and in the saved file, and only stops being busy.
TEST_F(Sync, ASyncWhoseAccountWentMeanwhilePublishesAndSavesNothing)
{
    const auto clientFile = home_.path() / "client.json";
    // A readable Desktop client file, so the import succeeds with the ready message.
    AtomicFile::write(clientFile, R"({"installed": {"client_id": "7-new.apps.googleusercontent.com"}})");
    clientFiles->file = QString::fromStdString(clientFile.string());
    // Four cases: a disconnect or an import, each with the events then arriving or failing with
    // 500.
    for (const bool fetchFails : {false, true}) {
        for (const bool import : {false, true}) {
            SCOPED_TRACE(std::string(import ? "import" : "disconnect") + (fetchFails ? ", failing fetch" : ""));
            const auto model = signedInModel();
            std::optional<AgendaSnapshot> left;
            // The list and metadata are answered as usual. The events request first changes the
            // account, then records what that change left in the snapshot, and only then answers.
            calendarAnswer = [&](const Request& r) {
                if (r.path().ends_with("/calendarList"))
                    return Response{200, calendarList(), {}};
                if (!r.path().ends_with("/events"))
                    return Response{200, metadata("me@example.com", "Ada"), {}};
                if (import)
                    await(model->importClient());
                else
                    await(model->disconnect());
                // left holds the state the account change published, which the sync must not
                // overwrite.
                left = model->snapshot();
                return fetchFails ? Response{500, "{}", {}} : Response{200, eventsAnswer, {}};
            };
            const QString expectedMessage = import ? QStringLiteral("Google setup is ready. You can now sign in.")
                                                   : QStringLiteral("Google Calendar disconnected on this Mac.");
            await(model->sync());
            calendarAnswer = nullptr;
            ASSERT_TRUE(left);
            EXPECT_FALSE(model->busy());
            EXPECT_FALSE(model->signedIn());
            EXPECT_EQ(model->message(), expectedMessage);
            // Compared in encoded form, so every field of the agenda counts.
            const std::string expected = AgendaCodec::encode(*left);
            EXPECT_EQ(AgendaCodec::encode(model->snapshot()), expected) << "neither the new agenda nor a failure status";
            EXPECT_EQ(AgendaCodec::encode(AgendaCache::read()), expected) << "nothing saved over the account change's";
            // One reload, from the account change; the sync adds none.
            EXPECT_EQ(widgets->reloads, 1) << "only the account change's";
        }
    }
}

TEST_F(Sync, DisconnectShowsTheDisconnectedAgendaAndKeepsTheClient)
{
    // A disconnect on a signed-in model and a repeated disconnect on one already signed out must
    // both end in the same state.
    for (const bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        const auto model = signedInModel();
        await(model->loadCalendarChoices());
        if (!signedIn) {
            await(model->disconnect());
            // Zeroed after the first disconnect, so only the second disconnect's reload is
            // counted.
            widgets->reloads = 0;
        }
        await(model->disconnect());
        EXPECT_FALSE(model->signedIn());
        // The client stays; only the refresh token and the scopes are removed, as checked below.
        EXPECT_TRUE(model->hasClient());
        EXPECT_TRUE(model->calendars().empty());
        EXPECT_FALSE(model->needsCalendarPermission());
        EXPECT_EQ(model->message(), QStringLiteral("Google Calendar disconnected on this Mac."));
        for (const AgendaSnapshot& s : {model->snapshot(), AgendaCache::read()}) {
            EXPECT_FALSE(s.connected);
            EXPECT_TRUE(s.events.empty());
            EXPECT_EQ(s.status, "Connect Google Calendar in Velotide.");
        }
        // Even when already signed out, the disconnect reloads the widgets once.
        EXPECT_EQ(widgets->reloads, 1);
        EXPECT_EQ(store.read<std::string>(CredentialStore::refreshAccount), std::nullopt);
        EXPECT_EQ(store.read<std::string>(CredentialStore::scopesAccount), std::nullopt);
        EXPECT_EQ(store.read<GoogleClient>(CredentialStore::clientAccount), client);
    }
}

TEST_F(Sync, ImportingAClientFile)
{
    const auto clientFile = home_.path() / "client.json";
    // A Desktop client has an "installed" object. The file beside it has only "web", which the
    // import refuses.
    AtomicFile::write(clientFile, R"({"installed": {"client_id": "7-new.apps.googleusercontent.com"}})");
    const auto notAClient = home_.path() / "web.json";
    AtomicFile::write(notAClient, R"({"web": {"client_id": "7-new.apps.googleusercontent.com"}})");
    const auto model = signedInModel();

    // Failures change nothing.
    const std::pair<std::filesystem::path, QString> failures[] = {
        {notAClient, QStringLiteral("Choose Google’s downloaded Desktop app client JSON.")},
        {home_.path() / "missing.json", QStringLiteral("No such file or directory")},
    };
    // Each failure shows its own text and leaves the sign-in and the stored client as they were.
    for (const auto& [file, text] : failures) {
        clientFiles->file = QString::fromStdString(file.string());
        await(model->importClient());
        EXPECT_EQ(model->message(), text);
        EXPECT_TRUE(model->signedIn());
        EXPECT_EQ(store.read<GoogleClient>(CredentialStore::clientAccount), client);
    }
    // Cancelling the dialog is no failure.
    clientFiles->file.reset();
    const QString before = model->message();
    await(model->importClient());
    EXPECT_EQ(model->message(), before);
    EXPECT_EQ(widgets->reloads, 0);

    // A successful import stores the new client and removes the refresh token, which signs out,
    // but it keeps the agenda.
    clientFiles->file = QString::fromStdString(clientFile.string());
    await(model->importClient());
    EXPECT_EQ(model->message(), QStringLiteral("Google setup is ready. You can now sign in."));
    EXPECT_TRUE(model->hasClient());
    EXPECT_FALSE(model->signedIn());
    // The imported client holds the id from the file, with its second field empty.
    EXPECT_EQ(store.read<GoogleClient>(CredentialStore::clientAccount),
              (GoogleClient{"7-new.apps.googleusercontent.com", std::nullopt}));
    EXPECT_EQ(store.read<std::string>(CredentialStore::refreshAccount), std::nullopt);
    EXPECT_EQ(model->snapshot().events.size(), 1u) << "the agenda stays";
    EXPECT_EQ(AgendaCache::read().events.size(), 1u);
    // One reload, for the import.
    EXPECT_EQ(widgets->reloads, 1);
}

TEST_F(Sync, LaunchAtLoginFollowsWhatTheLoginItemReports)
{
    const auto model = startedModel();
    // A pending migration flag is cleared as soon as the user turns launch at login on or off.
    defaults->setBoolean(UserDefaults::loginItemMigrationPendingKey, true);
    model->loginChanged(true);
    EXPECT_TRUE(model->launchesAtLogin());
    EXPECT_FALSE(defaults->boolean(UserDefaults::loginItemMigrationPendingKey)) << "the user has decided";
    model->loginChanged(false);
    EXPECT_FALSE(model->launchesAtLogin());

    // With registration refused, the message carries the error text and launchesAtLogin stays
    // false.
    loginItem->refuseRegister = true;
    model->loginChanged(true);
    EXPECT_EQ(model->message(), QStringLiteral("Could not update launch at login: Operation not permitted"));
    EXPECT_FALSE(model->launchesAtLogin());
}
