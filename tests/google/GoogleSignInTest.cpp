/*
 * Drives GoogleConnection's browser sign-in through SignInFixture's fake browser, loopback peers
 * and fake token endpoint. It checks the consent URL, the page the loopback listener returns, the
 * code exchange with its PKCE verifier, and what the credential store holds afterwards. Other
 * tests end the wait by declining, cancelling, disconnecting, timing out, failing to open a
 * browser, starting a newer sign-in, or cancelling while the keyring prompts. Table-driven tests
 * reuse one connection and store across cases, so each case first puts the store or connection
 * into the state it needs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <utility>

#include <QElapsedTimer>

#include "AgendaError.h"
#include "GoogleScope.h"
#include "LoginKeyring.h"
#include "PKCE.h"
#include "SignInFixture.h"
#include "SilentPrompter.h"

using testing_support::await;
using testing_support::failureOf;

namespace {

// The same text ends a sign-in whether it is cancelled, disconnected or replaced by a newer
// sign-in.
const std::string cancelled = "Google sign-in was cancelled.";
const std::string readOnly(GoogleScope::calendarReadOnly);
// The expected answer below states Content-Length: 117, which must stay equal to this page's byte
// count.
const QByteArray receivedPage
    = "<!doctype html><meta charset=utf-8><title>Velotide</title><p>Google sign-in received. You can return to Velotide.</p>";

// 43 unpadded base64url characters carry 32 bytes (43 × 6 = 258 bits).
bool isBase64URL43(const std::string& text)
{
    return std::regex_match(text, std::regex("[A-Za-z0-9_-]{43}"));
}

using GoogleSignInTest = SignInFixture;

TEST_F(GoogleSignInTest, SignsInThroughTheBrowserAndStoresTheConnection)
{
    // Read before the sign-in so the token's expiry can be bounded on both sides.
    const Moment before = Moment::now();
    await(connection->signIn());

    ASSERT_EQ(consents.size(), 1u);
    const auto& page = consent();
    EXPECT_TRUE(page.url.startsWith(QByteArray::fromStdString(server->endpoints().authorization + "?"))) << page.url.constData();
    // A set hides repeated names, so the count of 9 below also rules out duplicates.
    std::set<std::string> names;
    for (const auto& [name, value] : page.items)
        names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"access_type", "client_id", "code_challenge", "code_challenge_method", "prompt",
                                            "redirect_uri", "response_type", "scope", "state"}));
    EXPECT_EQ(page.items.size(), 9u);
    EXPECT_EQ(page.item("client_id"), client.client_id);
    // The port is taken from the consent page, because the listener's port is only known from it.
    const std::string redirect = "http://127.0.0.1:" + std::to_string(page.port()) + "/oauth2callback";
    EXPECT_EQ(page.item("redirect_uri"), redirect);
    EXPECT_EQ(page.item("response_type"), "code");
    EXPECT_EQ(page.item("scope"), readOnly);
    EXPECT_EQ(page.item("access_type"), "offline");
    EXPECT_EQ(page.item("prompt"), "consent select_account");
    EXPECT_EQ(page.item("code_challenge_method"), "S256");
    EXPECT_TRUE(isBase64URL43(page.state())) << page.state();
    // Only unreserved characters, upper-case %XX escapes and the "=" and "&" separators may
    // appear, so any ":", "/", "+" or space in a value must arrive escaped.
    EXPECT_TRUE(std::regex_match(page.query, std::regex("([A-Za-z0-9._~-]|%[0-9A-F]{2}|[=&])*"))) << "every value fully encoded: " << page.query;

    ASSERT_EQ(browserPages.size(), 1u);
    // The page is sent with no-store and "Connection: close", byte for byte.
    EXPECT_EQ(browserPages[0]->answer(), "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                                         "Connection: close\r\nContent-Length: 117\r\n\r\n" + receivedPage);

    const auto sent = tokenRequests();
    ASSERT_EQ(sent.size(), 1u);
    const auto form = sent[0].form();
    // The verifier is random, so it is taken from the form and the rest of the form is compared
    // exactly.
    const std::string verifier = form.find("code_verifier")->second;
    EXPECT_EQ(form, (std::multimap<std::string, std::string>{{"client_id", client.client_id},
                                                             {"client_secret", *client.client_secret},
                                                             {"code", "4/0Ab+Cd"},
                                                             {"code_verifier", verifier},
                                                             {"grant_type", "authorization_code"},
                                                             {"redirect_uri", redirect}}));
    EXPECT_TRUE(isBase64URL43(verifier)) << verifier;
    EXPECT_NE(verifier, page.state());
    // The challenge on the consent page must be the one derived from the verifier that was sent.
    EXPECT_EQ(PKCE::challenge(verifier), page.item("code_challenge")) << "the verifier of the challenge sent";

    EXPECT_EQ(store.read<std::string>("refresh"), "1//fresh+token/x");
    EXPECT_EQ(store.read<std::string>("scopes"), "openid " + readOnly);
    EXPECT_EQ(connection->accessToken, "access-code");
    // The expiry lies between the clocks read before and after the sign-in, each plus 3539 seconds
    // of use.
    EXPECT_GE(connection->expires, before + 3539);
    EXPECT_LE(connection->expires, Moment::now() + 3539);
    EXPECT_EQ(await(connection->token()), "access-code") << "cached, no refresh";
    EXPECT_EQ(tokenRequests().size(), 1u);

    // Once the code has arrived the listener stops, so a later redirect finds nothing on the port.
    EXPECT_TRUE(visit({browserRequest(redirectTarget("code=again"))})->refused()) << "the port is closed after the wait";

    // A second sign-in on the same connection must draw a new state and a new verifier.
    await(connection->signIn());
    ASSERT_EQ(consents.size(), 2u);
    EXPECT_NE(consent().state(), consents[0].state()) << "new values for every sign-in";
    EXPECT_NE(tokenRequests().back().form().find("code_verifier")->second, verifier);
}

TEST_F(GoogleSignInTest, WhatTheCodeGrantAnswersDecides)
{
    struct Case {
        const char* why;
        // The built-in client exists only in `builtIn`, set below for every case.
        bool storedClient; // else the built-in client, which has no secret
        Response answer;
        std::string failure;
        std::optional<std::string> refresh;
        std::optional<std::string> scopes;
    } cases[] = {
        {"refresh token and scopes", true, {200, codeGrantAnswer, {}}, "(no error)", "1//fresh+token/x", "openid " + readOnly},
        {"no scope: the read-only calendar scope", true, {200, R"({"access_token": "a", "refresh_token": "1//r"})", {}},
         "(no error)", "1//r", readOnly},
        {"no refresh token", true, {200, R"({"access_token": "a", "scope": "s"})", {}},
         "Google did not return a lasting connection. Sign in again and approve calendar access.", std::nullopt, std::nullopt},
        {"the code expired", true, {400, R"({"error": "invalid_grant"})", {}}, "That Google sign-in expired. Try signing in again.",
         std::nullopt, std::nullopt},
        {"another error", true, {401, R"({"error": "invalid_client"})", {}},
         "Google could not complete sign-in. Check the app setup and your account’s access policy.", std::nullopt, std::nullopt},
        {"the built-in client", false, {200, codeGrantAnswer, {}}, "(no error)", "1//fresh+token/x", "openid " + readOnly},
    };
    // Set once, it only matters in cases that remove the stored client.
    builtIn = GoogleClient{"7-builtin.apps.googleusercontent.com", std::nullopt};
    for (const auto& c : cases) {
        // Disconnecting clears the previous case's token and stored sign-in before this case
        // starts.
        testing_support::await(connection->disconnect());
        if (c.storedClient)
            store.save(client, CredentialStore::clientAccount);
        else
            store.remove(CredentialStore::clientAccount);
        // A 200 answer without a refresh token still fails and stores nothing.
        tokenAnswer = [&](const Request&) { return c.answer; };
        // `failureOf` gives "(no error)" when the sign-in succeeds.
        EXPECT_EQ(failureOf(connection->signIn()), c.failure) << c.why;
        EXPECT_EQ(store.read<std::string>("refresh"), c.refresh) << c.why;
        EXPECT_EQ(store.read<std::string>("scopes"), c.scopes) << c.why;
        // An access token is kept exactly when a refresh token was stored.
        EXPECT_EQ(connection->accessToken.has_value(), c.refresh.has_value()) << c.why;
        const auto form = tokenRequests().back().form();
        EXPECT_EQ(form.find("client_id")->second, c.storedClient ? client.client_id : builtIn->client_id) << c.why;
        // A secret is only sent for the stored client, because the built-in one has none.
        EXPECT_EQ(form.contains("client_secret"), c.storedClient) << c.why;
        // The consent page and the code exchange must name the same client.
        EXPECT_EQ(consent().item("client_id"), form.find("client_id")->second) << c.why;
    }
}

TEST_F(GoogleSignInTest, WithoutAClientNothingStarts)
{
    // With no stored client, the sign-in fails before any browser page opens.
    store.remove(CredentialStore::clientAccount);
    EXPECT_EQ(failureOf(connection->signIn()), "The Google connection needs its one-time setup first.");
    EXPECT_TRUE(consents.empty());
    EXPECT_NO_THROW(connection->cancelSignIn()) << "nothing to cancel";
}

// Every way the wait ends before a code arrives: the sign-in fails with its text, nothing is
// sent to Google or stored, a connection still open is closed at once, and the port closes.
TEST_F(GoogleSignInTest, EveryOtherWayTheWaitEnds)
{
    struct Case {
        const char* why;
        Browser browser;
        std::function<void()> end;
        std::string failure;
    } cases[] = {
        {"declined at Google", Browser::staysIdle, [this] { visit({browserRequest(redirectTarget("error=access_denied"))}); },
         "Google sign-in was declined. You can try again."},
        {"declined with an empty error", Browser::staysIdle, [this] { visit({browserRequest(redirectTarget("error"))}); },
         "Google sign-in was declined. You can try again."},
        {"cancelled", Browser::staysIdle, [this] { connection->cancelSignIn(); }, cancelled},
        {"disconnected", Browser::staysIdle, [this] { connection->disconnect(); }, cancelled},
        {"timed out", Browser::staysIdle, [] { spin(std::chrono::milliseconds(900)); }, "Google sign-in timed out. Please try again."},
        {"no browser", Browser::fails, [] {}, "Could not open your browser for Google sign-in."},
        {"no browser, known at once", Browser::failsAtOnce, [] {}, "Could not open your browser for Google sign-in."},
    };
    // The "timed out" case spins 900 ms, past this 800 ms limit.
    signInSettings.waitLimit = std::chrono::milliseconds(800);
    // Settings are read when the connection is made, so it has to be made again.
    reconnect();
    for (const auto& c : cases) {
        browser = c.browser;
        auto signingIn = startSignIn();
        std::unique_ptr<LoopbackPeer> silent;
        // When the browser fails, no consent page exists and there is no port to connect to.
        if (c.browser != Browser::fails && c.browser != Browser::failsAtOnce) {
            // The peer sends only the start of a request, so the sign-in still has an open
            // connection when the wait ends.
            silent = std::make_unique<LoopbackPeer>(consent().port(), std::vector<QByteArray>{"GET /oauth2callback?state="});
            // 50 ms on, the sign-in must still be waiting before the case ends it.
            spin(std::chrono::milliseconds(50));
            EXPECT_FALSE(signingIn.isReady()) << c.why;
        }
        c.end();
        EXPECT_EQ(failureOf(std::move(signingIn)), c.failure) << c.why;
        if (silent) {
            // When the wait ends, the half-sent connection must be closed without any answer.
            EXPECT_TRUE(silent->waitUntilOver(std::chrono::seconds(2))) << c.why << ": closed when the wait ends";
            EXPECT_TRUE(silent->closed() && silent->answer().isEmpty()) << c.why;
        }
        EXPECT_TRUE(visit({browserRequest(redirectTarget("code=late"))})->refused()) << c.why;
    }
    // No case reaches the code exchange or stores a refresh token.
    EXPECT_TRUE(tokenRequests().empty());
    EXPECT_EQ(store.read<std::string>("refresh"), std::nullopt);
}

TEST_F(GoogleSignInTest, RequestsOfAnEarlierSignInNeverReachALaterOne)
{
    // The idle browser leaves the redirect to the test.
    browser = Browser::staysIdle;
    auto first = startSignIn();
    const Consent earlier = consent();
    // A request begun on the first sign-in's port, with its state but no end.
    LoopbackPeer halfway(earlier.port(), {"GET /oauth2callback?state=" + QByteArray::fromStdString(earlier.state())});
    spin(std::chrono::milliseconds(50));

    // Starting again ends the first sign-in and closes its listener, and with it the half-sent
    // request.
    auto second = startSignIn();
    EXPECT_EQ(failureOf(std::move(first)), cancelled) << "a new sign-in ends the one still waiting";
    halfway.waitUntilOver();
    EXPECT_TRUE(halfway.closed() && halfway.answer().isEmpty());

    // `visit` reaches the new listener, which refuses the first sign-in's state with 400.
    const auto stale = visit({browserRequest(QByteArray::fromStdString("/oauth2callback?state=" + earlier.state() + "&code=old"))});
    EXPECT_EQ(stale->status(), "HTTP/1.1 400 Bad Request");
    // The first sign-in's port no longer accepts connections at all.
    auto toEarlierPort = std::make_unique<LoopbackPeer>(earlier.port(), std::vector<QByteArray>{browserRequest(
        QByteArray::fromStdString("/oauth2callback?state=" + earlier.state() + "&code=old"))});
    toEarlierPort->waitUntilOver();
    EXPECT_TRUE(toEarlierPort->refused());
    EXPECT_FALSE(second.isReady());

    // Only the current state's redirect ends the wait, and only its code is exchanged.
    EXPECT_EQ(visit({browserRequest(redirectTarget("code=new"))})->status(), "HTTP/1.1 200 OK");
    await(std::move(second));
    ASSERT_EQ(tokenRequests().size(), 1u);
    EXPECT_EQ(tokenRequests()[0].form().find("code")->second, "new");
}

// The user cancels, disconnects or starts again while the code is being exchanged: the
// answer that arrives afterwards is thrown away.
TEST_F(GoogleSignInTest, ATokenAnswerAfterTheSignInWasDroppedStoresNothing)
{
    // The disconnect task is kept so that it can be awaited after the sign-in has failed.
    std::optional<QCoro::Task<>> disconnecting;
    struct Case {
        const char* why;
        std::function<void()> drop;
        std::optional<std::string> refreshAfterwards;
    } cases[] = {
        {"cancelled", [this] { connection->cancelSignIn(); }, "1//earlier"},
        {"disconnected", [&] { disconnecting = connection->disconnect(); }, std::nullopt},
    };
    for (const auto& c : cases) {
        store.save(std::string("1//earlier"), CredentialStore::refreshAccount);
        store.save(readOnly, CredentialStore::scopesAccount);
        // The drop happens inside the token answer, so the answer reaches a sign-in that has
        // already ended.
        tokenAnswer = [&](const Request&) {
            c.drop(); // while the request is with Google
            return Response{200, codeGrantAnswer, {}};
        };
        EXPECT_EQ(failureOf(connection->signIn()), cancelled) << c.why;
        // `exchange` empties the slot so that a later case does not await the same task again.
        if (disconnecting)
            await(std::move(*std::exchange(disconnecting, std::nullopt)));
        EXPECT_EQ(store.read<std::string>("refresh"), c.refreshAfterwards) << c.why;
        EXPECT_FALSE(connection->accessToken) << c.why;
    }
}

// The keyring was locked while Google answered the code, and asks for its password when
// what Google sent is to be stored; meanwhile the user cancels. The sign-in ends at once,
// and once the user has answered the keyring, the store holds what it held before: nothing
// of the cancelled sign-in, and the earlier sign-in, if there was one, whole.
TEST_F(GoogleSignInTest, ACancellationWhileTheKeyringAsksForItsPasswordEndsAtOnceAndStoresNothing)
{
    const struct Case {
        const char* why;
        std::optional<std::string> token;
        std::optional<std::string> scopes;
    } cases[] = {
        {"signed out before", std::nullopt, std::nullopt},
        {"signed in before", "1//earlier", "openid " + readOnly},
    };
    // SilentPrompter gets its own bus connection, on which it must register before it can count
    // prompts.
    auto prompterBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("prompter"));
    const auto stored = [this](std::string_view account) { return store.read<std::string>(account); };
    for (const auto& c : cases) {
        // Each case starts from its own earlier state: values are saved, or removed when absent.
        for (const auto& [account, value] : {std::pair(CredentialStore::refreshAccount, c.token),
                                             std::pair(CredentialStore::scopesAccount, c.scopes)}) {
            if (value)
                store.save(*value, account);
            else
                store.remove(account);
        }
        // A fresh connection, so that nothing from the previous case is cached.
        reconnect();
        SilentPrompter prompter(prompterBus);
        ASSERT_TRUE(prompter.registered());
        // Unlocks the keyring at the end of each case, even when an assertion leaves the case
        // early.
        const login_keyring::KeyringUnlocker unlocker;
        // The keyring is locked while the exchange is with Google, so storing the answer meets a
        // locked keyring and raises a prompt.
        tokenAnswer = [](const Request&) {
            EXPECT_EQ(login_keyring::lock(), "");
            return Response{200, codeGrantAnswer, {}};
        };

        auto signingIn = connection->signIn();
        QElapsedTimer clock;
        clock.start();
        // Waits up to 10 s for the prompt, stopping early if the sign-in ends first.
        while (prompter.prompts == 0 && !signingIn.isReady() && clock.elapsed() < 10000)
            spin(std::chrono::milliseconds(5));
        ASSERT_GT(prompter.prompts, 0) << c.why << ": the keyring asked for its password";

        clock.restart();
        // Cancelling while the prompt is still up must end the sign-in within 2 s.
        connection->cancelSignIn();
        EXPECT_EQ(failureOf(std::move(signingIn)), cancelled) << c.why;
        EXPECT_LT(clock.elapsed(), 2000) << c.why << ": the sign-in ended at once, with the prompt still up";
        EXPECT_FALSE(connection->accessToken) << c.why;

        // The user types the keyring's password.
        ASSERT_EQ(login_keyring::unlock(), "");
        // `leave` follows the unlock, so the pending store calls can go on.
        prompter.leave();
        // The store answers in order: once a read shows the earlier token, whatever the
        // sign-in had under way has ended.
        clock.restart();
        // Polls for up to 5 s until the earlier refresh token, or its absence, can be read again.
        while (stored(CredentialStore::refreshAccount) != c.token && clock.elapsed() < 5000)
            spin(std::chrono::milliseconds(20));
        // Both accounts must be back as they were, with nothing left from the cancelled sign-in.
        EXPECT_EQ(stored(CredentialStore::refreshAccount), c.token) << c.why;
        EXPECT_EQ(stored(CredentialStore::scopesAccount), c.scopes) << c.why;
    }
}

} // namespace
