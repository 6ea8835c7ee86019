// Signing in through the browser: what the model shows while it waits and after, the
// fresh start with the primary calendar, launch at login, and a cancelled sign-in.
#include "ModelFixture.h"

#include "FakeBrowser.h"

using namespace model_testing;

namespace {

// The message shown while the consent page is open; the tests compare the model's messages with
// it.
const QString waiting = QStringLiteral("Continue in your browser to connect Google Calendar.");

} // namespace

class SignIn : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // Only the client is stored, so each model starts signed out unless a test also stores a
        // refresh token.
        store.save(client, CredentialStore::clientAccount);
        // Every token request gets this answer, the code exchange included, so a sign-in stores
        // "1//fresh" and gets the read-only calendar scope.
        tokenAnswer = [](const Request&) {
            return Response{200, R"({"access_token": "access-code", "expires_in": 3599, "refresh_token": "1//fresh",
                "scope": "https://www.googleapis.com/auth/calendar.readonly"})", {}};
        };
    }

    // Hides the fixture's services(): here the sign-in opens its page in the fake browser, which
    // gives or withholds consent.
    AgendaServices services()
    {
        AgendaServices s = ModelFixture::services();
        // The lambda captures this, so these services must not outlive the test.
        s.signIn.openBrowser = [this](QUrl url) { return browser.open(std::move(url)); };
        return s;
    }

    // Waits until start-up has ended and the model is idle, so the launch check is over before the
    // test acts.
    std::unique_ptr<AgendaModel> model()
    {
        auto m = std::make_unique<AgendaModel>(services());
        EXPECT_TRUE(waitUntil([&] { return m->isStarted() && !m->busy(); }));
        return m;
    }

    FakeBrowser browser;
};

// The schedule's ticks can find a sync due only for a signed-in user: signed out, the
// timer stands still (an idle application is not woken for nothing); a sign-in starts it
// and a disconnect stops it again.
TEST_F(SignIn, TheScheduleTimerRunsWhileTheUserIsSignedIn)
{
    const auto m = model();
    QTimer* timer = scheduleTimer(*m);
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    // The fake browser gives its consent here, so the sign-in completes and the timer starts.
    await(m->signIn());
    ASSERT_TRUE(m->signedIn());
    EXPECT_TRUE(timer->isActive());
    await(m->disconnect());
    ASSERT_FALSE(m->signedIn());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(SignIn, AFirstSignInStartsAfreshWithThePrimaryCalendarAndLaunchesAtLogin)
{
    // A calendar other than primary is chosen beforehand, so the test can see a first sign-in
    // replace it.
    defaults->setString(UserDefaults::calendarIDKey, QStringLiteral("team@group"));
    AgendaCache::save(AgendaSnapshot::sample(now));
    const auto m = model();
    ASSERT_FALSE(m->signedIn());
    std::vector<QString> messages;
    std::vector<bool> signingIn;
    // The changes are recorded in order, so the test checks the whole sequence and not only the
    // end state.
    QObject::connect(m.get(), &AgendaModel::messageChanged, [&] { messages.push_back(m->message()); });
    QObject::connect(m.get(), &AgendaModel::signingInChanged, [&] { signingIn.push_back(m->signingIn()); });
    int disconnectedAgendas = 0;
    QObject::connect(m.get(), &AgendaModel::snapshotChanged, [&] { disconnectedAgendas += !m->snapshot().connected; });

    await(m->signIn());
    EXPECT_EQ(browser.consentPages, 1);
    // The waiting message appears while the browser is open and is cleared once the user is signed
    // in.
    EXPECT_EQ(messages, (std::vector<QString>{waiting, QString()}));
    EXPECT_EQ(signingIn, (std::vector<bool>{true, false}));
    EXPECT_TRUE(m->signedIn());
    EXPECT_FALSE(m->busy());
    EXPECT_FALSE(m->needsCalendarPermission());
    EXPECT_EQ(m->calendarID(), QStringLiteral("primary"));
    EXPECT_EQ(defaults->string(UserDefaults::calendarIDKey), QStringLiteral("primary"));
    EXPECT_EQ(disconnectedAgendas, 1) << "the sample week gave way to the disconnected agenda, then the sync's";
    EXPECT_EQ(m->snapshot().source, "google");
    EXPECT_EQ(AgendaCache::read().source, "google");
    EXPECT_EQ(m->calendars().size(), 2u);
    // The refresh token stored is the one from the token answer, not the fixture's.
    EXPECT_EQ(store.read<std::string>(CredentialStore::refreshAccount), "1//fresh");
    EXPECT_TRUE(m->launchesAtLogin());
    EXPECT_EQ(loginItem->registrations, 1);
}

TEST_F(SignIn, SigningInAgainLeavesLaunchAtLoginAlone)
{
    storeSignIn();
    AgendaCache::save(googleAgenda(now - 60));
    const auto m = model();
    ASSERT_TRUE(m->signedIn());
    // Signing in again still syncs, which moves the fetch time to now, but the login item is not
    // registered because the user was already signed in.
    await(m->signIn());
    EXPECT_TRUE(m->signedIn());
    EXPECT_EQ(m->snapshot().fetchedAt, now);
    EXPECT_EQ(loginItem->registrations, 0);
    EXPECT_FALSE(m->launchesAtLogin());
}

TEST_F(SignIn, ACancelledSignInChangesNothingButTheMessage)
{
    // The fake browser withholds consent, so the sign-in waits until it is cancelled.
    browser.approves = false;
    AgendaCache::save(AgendaSnapshot::sample(now));
    const auto m = model();
    m->setCalendarID(QStringLiteral("team@group"));
    // The task is kept rather than awaited, so the test can inspect the model while the sign-in
    // waits.
    auto signingIn = m->signIn();
    ASSERT_TRUE(waitUntil([&] { return browser.consentPages == 1; }));
    EXPECT_TRUE(m->busy());
    EXPECT_TRUE(m->signingIn());
    EXPECT_EQ(m->message(), waiting);

    // Meanwhile a second sign-in is ignored, and a refresh asks the user to connect.
    await(m->signIn());
    // The count stays at 1: the second sign-in ended without opening a page.
    EXPECT_EQ(browser.consentPages, 1);
    await(m->refreshFromUser());
    EXPECT_EQ(m->message(), QStringLiteral("Connect Google Calendar in Connection & Settings to refresh directly. "
                                           "Your saved events are still available."));

    // Cancelling through the connection ends the waiting sign-in, which the await below then lets
    // finish.
    m->connection().cancelSignIn();
    await(std::move(signingIn));
    EXPECT_EQ(m->message(), QStringLiteral("Google sign-in was cancelled."));
    EXPECT_FALSE(m->busy());
    EXPECT_FALSE(m->signingIn());
    EXPECT_FALSE(m->signedIn());
    EXPECT_EQ(m->snapshot().source, "sample");
    EXPECT_EQ(m->calendarID(), QStringLiteral("team@group"));
    EXPECT_EQ(loginItem->registrations, 0);
    // The token exchange never started, so nothing reached the server.
    EXPECT_TRUE(server->requests().empty());
}
