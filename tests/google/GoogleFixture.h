#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "AwaitTask.h"
#include "CredentialStore.h"
#include "FakeGoogleServer.h"
#include "GoogleConnection.h"
#include "SyncCredentialStore.h"

// A connection to a fake Google server on 127.0.0.1, with a credential store of the test
// session's own Secret Service.
class GoogleFixture : public testing::Test {
protected:
    using Response = FakeGoogleServer::Response;
    using Request = FakeGoogleServer::Request;

    static inline const std::string service = "app.velotide.Quendle.Google.Tests";
    static inline const GoogleClient client{"42-test.apps.googleusercontent.com", "a+b&c=d%e f"};
    static inline const std::string refreshToken = "1//0g+refresh/token=";

    void SetUp() override
    {
        testing_support::ensureApplication();
        server = std::make_unique<FakeGoogleServer>();
        server->setHandler([this](const Request& r) { return answer(r); });
        reconnect();
    }

    // The test session's Secret Service outlives a test: leave it as the test found it,
    // so that tests run in one program do not see each other's client or sign-in.
    void TearDown() override
    {
        connection.reset();
        for (const auto account : {CredentialStore::clientAccount, CredentialStore::refreshAccount, CredentialStore::scopesAccount})
            store.remove(account);
    }

    // A new connection to the server, with the current sign-in settings.
    void reconnect()
    {
        connection.reset();
        connection = std::make_unique<GoogleConnection>(server->endpoints(), store, [this] { return builtIn; }, signInSettings);
    }

    // Stores a client and a refresh token with read access to calendars.
    void signIn()
    {
        store.save(client, CredentialStore::clientAccount);
        store.save(refreshToken, CredentialStore::refreshAccount);
        store.save(std::string("https://www.googleapis.com/auth/calendar.readonly"), CredentialStore::scopesAccount);
    }

    // What the server answers: token requests with `tokenAnswer` (a new access token
    // "access-1", "access-2"… for each refresh by default), Calendar API requests with
    // `calendarAnswer`.
    Response answer(const Request& r)
    {
        if (r.path() == FakeGoogleServer::tokenPath) {
            ++tokenRequests;
            if (tokenAnswer)
                return tokenAnswer(r);
            return {200, R"({"access_token": "access-)" + std::to_string(tokenRequests) + R"(", "expires_in": 3599})", {}};
        }
        return calendarAnswer ? calendarAnswer(r) : Response{404, "{}", {}};
    }

    // The requests that reached the Calendar API, in order.
    std::vector<Request> calendarRequests() const { return server->calendarRequests(); }

    const SyncCredentialStore store{service};
    std::optional<GoogleClient> builtIn;
    GoogleSignInSettings signInSettings;
    std::unique_ptr<FakeGoogleServer> server;
    std::unique_ptr<GoogleConnection> connection;
    FakeGoogleServer::Handler tokenAnswer;
    FakeGoogleServer::Handler calendarAnswer;
    int tokenRequests = 0;
};
