/*
 * Exercises GoogleConnection through GoogleFixture, which provides a local server whose token
 * answers come from tokenAnswer, a credential store, a client, a refresh token and a replaceable
 * built-in client. token() returns the cached accessToken until expires passes. Otherwise it posts
 * a refresh-token grant as a form and takes the new token and lifetime from the answer. Failures
 * are compared through failureOf as AgendaError texts, or caught as NetworkError when nothing
 * listens. The tests reach into accessToken and expires to force refreshes, and also cover
 * disconnect, the built-in client and the scope check.
 */
#include <gtest/gtest.h>

#include "AgendaError.h"
#include "GoogleFixture.h"
#include "GoogleScope.h"
#include "NetworkError.h"

using testing_support::await;
using testing_support::failureOf;

namespace {

// The text expected whenever no request can be made, because the client or refresh token is
// missing.
const std::string signInFirst = "Sign in to Google Calendar to see your events.";
// The text expected for token endpoint failures other than invalid_grant and a success lacking its
// token.
const std::string signInFailed = "Google could not complete sign-in. Check the app setup and your account’s access policy.";

using GoogleConnectionTest = GoogleFixture;

TEST_F(GoogleConnectionTest, RefreshSendsTheStoredRefreshTokenIntact)
{
    signIn();
    // Taken before the call so that expires can be bracketed between the start and the end of the
    // refresh.
    const Moment before = Moment::now();
    EXPECT_EQ(await(connection->token()), "access-1");
    ASSERT_EQ(server->requests().size(), 1u);
    const auto& r = server->requests()[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.header("content-type"), "application/x-www-form-urlencoded");
    // form() decodes the body, so the secret coming back intact shows that its "+", "&", "=", "%"
    // and space were encoded and not read as separators.
    EXPECT_EQ(r.form(), (std::multimap<std::string, std::string>{{"client_id", client.client_id},
                                                                 {"client_secret", "a+b&c=d%e f"},
                                                                 {"grant_type", "refresh_token"},
                                                                 {"refresh_token", refreshToken}}));
    // Client credentials travel only in the form body; no Authorization header is sent.
    EXPECT_EQ(r.header("authorization"), "");
    EXPECT_EQ(connection->accessToken, "access-1");
    // The fixture's default answer leads to a lifetime of 3539 seconds from the request.
    EXPECT_GE(connection->expires, before + 3539);
    EXPECT_LE(connection->expires, Moment::now() + 3539);

    EXPECT_EQ(await(connection->token()), "access-1") << "the cached token is used while it is valid";
    EXPECT_EQ(tokenRequests, 1);
}

TEST_F(GoogleConnectionTest, RefreshesAfterExpiryOrWhenDiscarded)
{
    signIn();
    await(connection->token());
    // Moving expires into the past forces a refresh even though accessToken is still set.
    connection->expires = Moment::now() - 1;
    EXPECT_EQ(await(connection->token()), "access-2");
    connection->accessToken.reset();
    // Clearing the token and resetting expires to distantPast is the cleared state, and it also
    // leads to a refresh.
    connection->expires = GoogleConnection::distantPast;
    EXPECT_EQ(await(connection->token()), "access-3");
    EXPECT_EQ(tokenRequests, 3);
}

TEST_F(GoogleConnectionTest, LifetimeFromExpiresIn)
{
    signIn();
    struct Case {
        const char* expiresIn; // the JSON member, or empty for none
        double expected;
    } cases[] = {{"", 3540}, {R"(, "expires_in": 3599)", 3539}, {R"(, "expires_in": 30)", -30},
                 {R"(, "expires_in": 1e300)", 86340}, {R"(, "expires_in": -5)", -60}};
    for (const auto& c : cases) {
        // The handler captures c by reference, which holds because it is only called within this
        // iteration's token() call.
        tokenAnswer = [&](const Request&) { return Response{200, std::string(R"({"access_token": "a")") + c.expiresIn + "}", {}}; };
        // Resetting the token makes every iteration send a request whatever the previous lifetime
        // was.
        connection->accessToken.reset();
        const Moment before = Moment::now();
        await(connection->token());
        EXPECT_GE(connection->expires - before, c.expected) << c.expiresIn;
        EXPECT_LE(connection->expires - Moment::now(), c.expected) << c.expiresIn;
    }
    // The last case left a token already 60 seconds expired, so the next call must refresh rather
    // than reuse it.
    const int sent = tokenRequests;
    await(connection->token());
    EXPECT_EQ(tokenRequests, sent + 1) << "a token already expired is refreshed again";
}

TEST_F(GoogleConnectionTest, NewRefreshTokenAndScopesReplaceTheStoredOnes)
{
    signIn();
    tokenAnswer = [](const Request&) {
        return Response{200, R"({"access_token": "a", "refresh_token": "1//new", "scope": "openid email"})", {}};
    };
    await(connection->token());
    EXPECT_EQ(store.read<std::string>("refresh"), "1//new");
    EXPECT_EQ(store.read<std::string>("scopes"), "openid email");
    // The newly stored scopes "openid email" lack the calendar read-only scope, so metadata access
    // is reported as absent.
    EXPECT_FALSE(testing_support::await(connection->hasCalendarMetadataAccess()));

    // An answer without refresh_token or scope leaves the stored values as they were.
    tokenAnswer = [](const Request&) { return Response{200, R"({"access_token": "b"})", {}}; };
    connection->accessToken.reset();
    await(connection->token());
    EXPECT_EQ(store.read<std::string>("refresh"), "1//new") << "left as it was";
    EXPECT_EQ(store.read<std::string>("scopes"), "openid email");
    // The next refresh sends the refresh token received in the earlier answer.
    EXPECT_EQ(server->requests().back().form().find("refresh_token")->second, "1//new");
}

TEST_F(GoogleConnectionTest, InvalidGrantRemovesTheRefreshTokenOnly)
{
    signIn();
    tokenAnswer = [](const Request&) {
        return Response{400, R"({"error": "invalid_grant", "error_description": "Token has been expired or revoked."})", {}};
    };
    EXPECT_EQ(failureOf(connection->token()), "Your Google connection expired or was revoked. Sign in again.");
    EXPECT_EQ(store.read<std::string>("refresh"), std::nullopt);
    // invalid_grant removes only the refresh token; the client and scopes stay stored.
    EXPECT_EQ(store.read<GoogleClient>("client"), client);
    EXPECT_TRUE(store.read<std::string>("scopes"));
    // With the refresh token gone, the next call fails before any request, as the request count of
    // one confirms.
    EXPECT_EQ(failureOf(connection->token()), signInFirst);
    EXPECT_EQ(tokenRequests, 1) << "no request without a refresh token";
}

TEST_F(GoogleConnectionTest, EveryOtherFailureOfTheTokenEndpoint)
{
    signIn();
    // A target beside the real endpoint, so a followed redirect would appear as a second request.
    const std::string redirectTarget = server->endpoints().token + "-elsewhere";
    struct Case {
        const char* why;
        Response response;
        std::string expected;
    } cases[] = {
        {"another OAuth error", {400, R"({"error": "invalid_client"})", {}}, signInFailed},
        {"an HTML page", {500, "<html><body>Server Error</body></html>", {}}, signInFailed},
        {"JSON without an error", {401, R"({"message": "no"})", {}}, signInFailed},
        {"a redirect is not followed", {302, "", {{"Location", redirectTarget}}}, signInFailed},
        {"an answer far too large", {200, R"({"access_token": ")" + std::string(100000, 'x') + R"("})", {}}, signInFailed},
        {"success without an access token", {200, R"({"token_type": "Bearer"})", {}}, "The key “access_token” is missing."},
    };
    // For each failure exactly one request is made, the stored refresh token survives and no
    // access token is cached.
    for (const auto& c : cases) {
        tokenAnswer = [&](const Request&) { return c.response; };
        const auto sent = server->requests().size();
        EXPECT_EQ(failureOf(connection->token()), c.expected) << c.why;
        EXPECT_EQ(server->requests().size(), sent + 1) << c.why << ": one request, nothing followed";
        EXPECT_EQ(store.read<std::string>("refresh"), refreshToken) << c.why;
        EXPECT_FALSE(connection->accessToken) << c.why;
    }
}

TEST_F(GoogleConnectionTest, AnUnreachableEndpointFailsWithTheNetworksDescription)
{
    signIn();
    GoogleEndpoints closed = server->endpoints();
    // Destroying the server closes its port. A connection built on the old endpoints, with a
    // built-in client source that gives nothing, then cannot connect.
    server.reset(); // nothing listens on its port any more
    GoogleConnection unreachable(closed, store, [] { return std::nullopt; });
    try {
        await(unreachable.token());
        FAIL();
    } catch (const NetworkError& e) {
        EXPECT_STRNE(e.what(), "");
        // The network error's text must be non-empty and must not contain the refresh token.
        EXPECT_EQ(std::string(e.what()).find(refreshToken), std::string::npos);
    }
}

TEST_F(GoogleConnectionTest, WithoutClientOrRefreshTokenNothingIsSent)
{
    // The fixture's store starts empty, so this first call has neither a client nor a refresh
    // token.
    EXPECT_EQ(failureOf(connection->token()), signInFirst);
    store.save(refreshToken, CredentialStore::refreshAccount);
    EXPECT_EQ(failureOf(connection->token()), signInFirst) << "a refresh token without any client";
    store.remove(CredentialStore::refreshAccount);
    store.save(client, CredentialStore::clientAccount);
    EXPECT_EQ(failureOf(connection->token()), signInFirst) << "a client without a refresh token";
    // None of the three calls reached the server.
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(GoogleConnectionTest, TheBuiltInClientStandsInForAStoredOne)
{
    // With no client stored, the built-in client is used for the refresh.
    builtIn = GoogleClient{"7-builtin.apps.googleusercontent.com", std::nullopt};
    store.save(refreshToken, CredentialStore::refreshAccount);
    EXPECT_EQ(testing_support::await(connection->client()), builtIn);
    await(connection->token());
    const auto form = server->requests().back().form();
    EXPECT_EQ(form.find("client_id")->second, "7-builtin.apps.googleusercontent.com");
    // A client without a secret sends no client_secret field at all, not an empty one.
    EXPECT_FALSE(form.contains("client_secret")) << "a client without a secret sends none";

    store.save(client, CredentialStore::clientAccount);
    // Once a client is stored it takes precedence over the built-in one.
    EXPECT_EQ(testing_support::await(connection->client()), client) << "the stored client comes first";
}

TEST_F(GoogleConnectionTest, DisconnectKeepsOnlyTheClient)
{
    signIn();
    await(connection->token());
    // Disconnect clears the refresh token, scopes, cached token and expiry but keeps the client.
    testing_support::await(connection->disconnect());
    EXPECT_EQ(store.read<std::string>("refresh"), std::nullopt);
    EXPECT_EQ(store.read<std::string>("scopes"), std::nullopt);
    EXPECT_EQ(store.read<GoogleClient>("client"), client);
    EXPECT_FALSE(connection->accessToken);
    EXPECT_EQ(connection->expires, GoogleConnection::distantPast);
    EXPECT_EQ(failureOf(connection->token()), signInFirst);

    // A second disconnect with nothing left to remove must not throw.
    EXPECT_NO_THROW(testing_support::await(connection->disconnect())) << "nothing left to remove";
}

TEST_F(GoogleConnectionTest, ARefreshUnderWayWhenDisconnectingStoresNothing)
{
    signIn();
    std::optional<QCoro::Task<>> disconnecting;
    // disconnect() is started from inside the token handler, that is while the refresh request is
    // outstanding. The late answer then carries a new refresh token and scopes.
    tokenAnswer = [&](const Request&) {
        disconnecting = connection->disconnect(); // while the request is with Google
        return Response{200, R"({"access_token": "late", "refresh_token": "1//resurrected", "scope": "s"})", {}};
    };
    auto refreshing = connection->token();
    // The refresh that finishes after the disconnect fails as signed out instead of returning
    // "late".
    EXPECT_EQ(failureOf(std::move(refreshing)), signInFirst);
    ASSERT_TRUE(disconnecting);
    // The disconnect is awaited only after the refresh has ended, and its result must still stand.
    testing_support::await(std::move(*disconnecting));
    EXPECT_EQ(tokenRequests, 1);
    EXPECT_EQ(store.read<std::string>("refresh"), std::nullopt) << "the user's disconnect stands";
    EXPECT_EQ(store.read<std::string>("scopes"), std::nullopt);
    EXPECT_FALSE(connection->accessToken);
}

TEST_F(GoogleConnectionTest, CalendarMetadataAccessFromTheStoredScopes)
{
    EXPECT_FALSE(testing_support::await(connection->hasCalendarMetadataAccess())) << "no scopes stored";
    const std::string scope(GoogleScope::calendarReadOnly);
    for (const auto& [scopes, expected] : std::vector<std::pair<std::string, bool>>{
             {"openid   " + scope + " email", true}, {scope + ".extra", false}, {"email", false}}) {
        store.save(scopes, CredentialStore::scopesAccount);
        EXPECT_EQ(testing_support::await(connection->hasCalendarMetadataAccess()), expected) << scopes;
    }
}

} // namespace
