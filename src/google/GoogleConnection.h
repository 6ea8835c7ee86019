#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QNetworkAccessManager>
#include <QPointer>

#include <QCoroTask>

#include "CredentialStore.h"
#include "GoogleClient.h"
#include "GoogleEndpoints.h"
#include "GoogleSignInSettings.h"
#include "GoogleToken.h"
#include "LoopbackConnection.h"
#include "Moment.h"
#include "OAuthCallback.h"
#include "RedirectWait.h"
#include "SignInWait.h"
#include "StepWait.h"

class QTcpServer;
class QTimer;

// The one holder of the process's Google sign-in: the access token with its expiry (in
// memory only), the state of a pending browser sign-in, and the way to the token endpoint.
// The lasting parts (client, refresh token, scopes) live in its credential store. Created
// once by the application and used on the main thread only.
class GoogleConnection {
public:
    using Token = GoogleToken;
    using Form = std::map<std::string, std::string>;
    // Finds the client built into the application, if one ships.
    using BuiltInClient = std::function<std::optional<GoogleClient>()>;

    static constexpr Moment distantPast = Moment::sinceReference(-Moment::maximumMagnitude);

    explicit GoogleConnection(GoogleEndpoints endpoints = {}, CredentialStore credentials = CredentialStore(),
                              BuiltInClient builtInClient = &GoogleClient::builtIn,
                              GoogleSignInSettings signInSettings = GoogleSignInSettings());
    ~GoogleConnection();
    GoogleConnection(const GoogleConnection&) = delete;
    GoogleConnection& operator=(const GoogleConnection&) = delete;

    // The cached access token, used while `expires` lies in the future. A caller whose
    // request Google refused with this token discards it; the next token() then obtains a
    // new one.
    std::optional<std::string> accessToken;
    Moment expires = distantPast;

    // Forgets the cached access token: absent, expiring in the distant past.
    void discardAccessToken();

    // A valid access token: the cached one, or a new one from the token endpoint with the
    // stored refresh token. Fails with AgendaError "Sign in to Google Calendar to see your
    // events." when there is no client or no refresh token, and otherwise with the errors of
    // the token request or of saving what Google sent.
    QCoro::Task<std::string> token();

    // Signs in to Google in the user's browser (OAuth 2.0 for installed applications:
    // authorization code with PKCE and a redirect to a listener on 127.0.0.1), then stores
    // the refresh token and the granted scopes and caches the access token. Waits at most
    // the settings' wait limit (600 seconds) for Google's redirect. Fails with an
    // AgendaError whose text is final ("Google sign-in was cancelled.", "Google sign-in was
    // declined. You can try again.", "Google sign-in timed out. Please try again.", …) or
    // with the errors of the token request and of saving what Google sent. A sign-in still
    // pending when another starts ends as cancelled. A cancellation ends it at once, even
    // while the credential store has not yet answered (a locked keyring may be asking the
    // user for its password), and leaves the store as it was before the sign-in. So does
    // destroying the connection, and the sign-in then touches nothing of it.
    QCoro::Task<void> signIn();

    // Ends a pending sign-in with "Google sign-in was cancelled.". A sign-in already
    // exchanging its code stores nothing and fails with the same text; one storing what
    // Google sent ends at once and puts back what the store held. Without a sign-in under
    // way, nothing happens.
    void cancelSignIn();

    // Ends a pending sign-in with "Google sign-in was cancelled." (at once, before the
    // first wait), removes the refresh token and then the scopes (the client stays, for
    // signing in again) and forgets the access token. A removal that fails throws its
    // AgendaError and leaves the rest as it is.
    QCoro::Task<void> disconnect();

    // Whether the stored scopes include read-only access to calendars; read from the
    // credential store each time.
    QCoro::Task<bool> hasCalendarMetadataAccess() const;

    // The client to sign in with: the stored one, else the one built into the application.
    QCoro::Task<std::optional<GoogleClient>> client() const;

    const GoogleEndpoints& endpoints() const { return endpoints_; }
    const CredentialStore& credentials() const { return credentials_; }
    QNetworkAccessManager& network() { return network_; }

private:
    static constexpr const char* signInCancelled = SignInWait::cancelled;

    // One request to the token endpoint: the code grant of a sign-in or a refresh, made
    // by `client` (its id, and its secret when it has one, join `form`).
    QCoro::Task<Token> exchange(GoogleClient client, Form form);
    // Caches the access token of `answer` for as long as it may be used from now on.
    void cacheAccessToken(const Token& answer);
    // Ends a pending sign-in, if there is one, with `error`, and always tears down what it
    // waited with (stopWaiting()).
    void finish(AgendaError error);
    // Tears down what a sign-in waits with: the timer, the listener, the accepted
    // connections. Hands over the wait of the pending sign-in, if there is one, for its end;
    // no sign-in is pending afterwards.
    std::shared_ptr<SignInWait> stopWaiting();
    // Waits for `step` of a sign-in with the sign-in pending (StepWait): a cancellation or
    // another sign-in ends the wait at once with its error. The step itself runs on to its
    // end (a job of the secret store cannot be stopped), and what it brings then is dropped.
    template <typename T>
    QCoro::Task<T> unlessSignInEnds(QCoro::Task<T> step);
    // Stores the refresh token and the scopes of sign-in number `signIn`. Should the sign-in
    // end (cancelled, replaced) or a save fail before both are stored, the store is left as
    // it was: what was saved meanwhile is put back once the store has answered, unless a
    // disconnect or a later sign-in has taken the store over since.
    QCoro::Task<> storeSignIn(Token answer, std::uint64_t signIn);

    // The steps of a browser sign-in (GoogleConnectionSignIn.cpp).
    std::string startWaiting(const std::shared_ptr<RedirectWait>& redirect, const GoogleClient& client,
                             const std::string& state, const std::string& challenge);
    QCoro::Task<void> openConsentPage(QUrl url, std::shared_ptr<RedirectWait> redirect);
    void startTimer(const std::shared_ptr<RedirectWait>& redirect);
    void accept(QTcpServer& server, const std::shared_ptr<RedirectWait>& redirect, const std::string& state);
    bool makeRoomForAConnection();
    void received(const std::shared_ptr<RedirectWait>& redirect, const OAuthCallback::Result& result);
    QCoro::Task<Token> exchangeCode(GoogleClient client, Form form, std::uint64_t signIn);

    GoogleEndpoints endpoints_;
    CredentialStore credentials_;
    BuiltInClient builtInClient_;
    GoogleSignInSettings signInSettings_;
    QNetworkAccessManager network_;
    // Bumped whenever the stored sign-in is dropped, so that the answer of a token request
    // sent before is not stored: it would bring back what the user just removed.
    std::uint64_t generation_ = 0;
    // Counts the sign-ins started and cancelled: a code exchange whose sign-in is no longer
    // the latest stores nothing.
    std::uint64_t signIns_ = 0;

    // Lives exactly as long as this connection; the waits of its sign-ins watch it. A
    // sign-in whose wait ended just before the connection went, and that goes on after, sees
    // it gone and fails as cancelled instead of going on in what is left of the connection.
    const std::shared_ptr<const void> alive_ = std::make_shared<const bool>(true);

    // A pending browser sign-in: the loopback listener for Google's redirect, the wait the
    // sign-in is in (for a step, or for the redirect), its time limit and the connections
    // the listener accepted. A sign-in is pending exactly while `authResult` is present.
    std::unique_ptr<QTcpServer> listener;
    std::shared_ptr<SignInWait> authResult;
    std::unique_ptr<QTimer> authTimeout;
    std::vector<QPointer<LoopbackConnection>> activeConnections;
};
