// The browser sign-in of GoogleConnection: PKCE values, the loopback listener for
// Google's redirect, the wait for it, and the code exchange.
#include "GoogleConnection.h"

#include <algorithm>
#include <exception>
#include <type_traits>
#include <variant>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include "AgendaError.h"
#include "GoogleScope.h"
#include "PKCE.h"
#include "PercentEncoding.h"

namespace {

// Google's consent page for one sign-in: the nine items of an installed application's
// code request with PKCE. The client secret is never part of it.
QUrl authorizationURL(const std::string& endpoint, const GoogleClient& client, const std::string& redirect,
                      const std::string& state, const std::string& challenge)
{
    const std::string query = PercentEncoding::query({
        {"client_id", client.client_id},
        {"redirect_uri", redirect},
        {"response_type", "code"},
        {"scope", std::string(GoogleScope::calendarReadOnly)},
        {"access_type", "offline"},
        {"prompt", "consent select_account"},
        {"state", state},
        {"code_challenge", challenge},
        {"code_challenge_method", "S256"},
    });
    return QUrl::fromEncoded(QByteArray::fromStdString(endpoint + "?" + query), QUrl::StrictMode);
}

} // namespace

QCoro::Task<void> GoogleConnection::signIn()
{
    finish(AgendaError::message(signInCancelled));
    const auto signIn = ++signIns_;
    // The sign-in is pending from its start: while the store looks for the client, a
    // cancellation or another sign-in ends the wait at once.
    const auto found = co_await unlessEnded(client());
    // Cancelled as the store's answer came in.
    if (signIn != signIns_)
        throw AgendaError::message(signInCancelled);
    if (!found)
        throw AgendaError::message("The Google connection needs its one-time setup first.");
    const std::string verifier = PKCE::random();
    const std::string state = PKCE::random();

    const auto pending = std::make_shared<PendingSignIn>();
    const std::string redirect = startWaiting(pending, *found, state, PKCE::challenge(verifier));
    const std::string code = co_await pending->wait();

    Form form{{"code", code}, {"code_verifier", verifier}, {"redirect_uri", redirect}, {"grant_type", "authorization_code"}};
    const Token answer = co_await exchangeCode(*found, std::move(form), signIn);
    if (!answer.refresh_token)
        throw AgendaError::message("Google did not return a lasting connection. Sign in again and approve calendar access.");
    co_await unlessEnded(storeSignIn(answer, signIn));
    cacheAccessToken(answer);
}

template <typename T>
QCoro::Task<T> GoogleConnection::unlessEnded(QCoro::Task<T> step)
{
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct Outcome {
        std::optional<Value> value;
        std::exception_ptr error;
    };
    const auto waiting = std::make_shared<PendingSignIn>();
    authResult = waiting;
    const auto outcome = std::make_shared<Outcome>();
    // Ends the wait when the step has ended; an end after the wait was ended is dropped.
    [](QCoro::Task<T> running, std::shared_ptr<PendingSignIn> wait, std::shared_ptr<Outcome> end) -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(running);
                end->value.emplace();
            } else {
                end->value.emplace(co_await std::move(running));
            }
        } catch (...) {
            end->error = std::current_exception();
        }
        wait->resume(std::string());
    }(std::move(step), waiting, outcome);
    co_await waiting->wait();
    if (authResult == waiting)
        authResult.reset();
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>)
        co_return T(std::move(*outcome->value));
}

QCoro::Task<> GoogleConnection::storeSignIn(Token answer, std::uint64_t signIn)
{
    // A refresh sent before this sign-in must not store its answer over this one's.
    const auto generation = ++generation_;
    // A cancellation or another sign-in ends this one; a disconnect removes what it stored.
    const auto current = [this, signIn, generation] { return signIn == signIns_ && generation == generation_; };
    const auto earlierToken = co_await credentials_.stored(CredentialStore::refreshAccount);
    const auto earlierScopes = co_await credentials_.stored(CredentialStore::scopesAccount);
    bool tokenSaved = false;
    bool scopesSaved = false;
    std::exception_ptr failure;
    try {
        if (current()) {
            co_await credentials_.save(*answer.refresh_token, CredentialStore::refreshAccount);
            tokenSaved = true;
        }
        if (current()) {
            co_await credentials_.save(answer.scope.value_or(std::string(GoogleScope::calendarReadOnly)),
                                       CredentialStore::scopesAccount);
            scopesSaved = true;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (current() && !failure)
        co_return;
    // Half a sign-in is none: the store goes back to what it held, as far as it answers.
    try {
        if (scopesSaved && generation == generation_)
            co_await credentials_.restore(earlierScopes, CredentialStore::scopesAccount);
        if (tokenSaved && generation == generation_)
            co_await credentials_.restore(earlierToken, CredentialStore::refreshAccount);
    } catch (const AgendaError&) {
    }
    if (failure && current())
        std::rethrow_exception(failure);
    throw AgendaError::message(signInCancelled);
}

void GoogleConnection::cancelSignIn()
{
    ++signIns_;
    finish(AgendaError::message(signInCancelled));
}

// Installs the pending sign-in, listens on 127.0.0.1, starts the time limit and opens the
// consent page. Returns the redirect address; a failure ends the wait at once.
std::string GoogleConnection::startWaiting(const std::shared_ptr<PendingSignIn>& pending, const GoogleClient& client,
                                           const std::string& state, const std::string& challenge)
{
    authResult = pending;
    listener = std::make_unique<QTcpServer>();
    QTcpServer* server = listener.get();
    QObject::connect(server, &QTcpServer::newConnection, server,
                     [this, server, pending, state] { accept(*server, pending, state); });
    // The loopback address only: nothing beyond this machine can reach the listener.
    if (!server->listen(QHostAddress(QHostAddress::LocalHost), 0)) {
        finish(AgendaError::message("Could not open the local Google sign-in callback. Try again."));
        return {};
    }
    if (server->serverPort() == 0) {
        finish(AgendaError::message("Could not open the Google sign-in callback."));
        return {};
    }
    startTimer(pending);

    const std::string redirect
        = "http://127.0.0.1:" + std::to_string(server->serverPort()) + std::string(OAuthCallback::path);
    openConsentPage(authorizationURL(endpoints_.authorization, client, redirect, state, challenge), pending);
    return redirect;
}

// Hands the consent page to the browser. When that fails, and the sign-in is still
// waiting, it ends: the user would wait for a page that never opens.
QCoro::Task<void> GoogleConnection::openConsentPage(QUrl url, std::shared_ptr<PendingSignIn> pending)
{
    // The connection goes with its network access; the opener may answer after that.
    const QPointer<QNetworkAccessManager> alive(&network_);
    const bool opened = co_await signInSettings_.openBrowser(std::move(url));
    if (!opened && alive && authResult == pending)
        finish(AgendaError::message("Could not open your browser for Google sign-in."));
}

void GoogleConnection::startTimer(const std::shared_ptr<PendingSignIn>& pending)
{
    authTimeout = std::make_unique<QTimer>();
    authTimeout->setSingleShot(true);
    QObject::connect(authTimeout.get(), &QTimer::timeout, authTimeout.get(), [this, pending] {
        if (authResult == pending)
            finish(AgendaError::message("Google sign-in timed out. Please try again."));
    });
    authTimeout->start(signInSettings_.waitLimit);
}

// Takes the connections `server` accepted. Those of a sign-in that is over, and those
// for which no room can be made, are closed at once.
void GoogleConnection::accept(QTcpServer& server, const std::shared_ptr<PendingSignIn>& pending, const std::string& state)
{
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        if (authResult != pending || !makeRoomForAConnection()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        activeConnections.emplace_back(new LoopbackConnection(
            socket, state, signInSettings_.connectionTimeLimit, signInSettings_.silentConnectionTimeLimit,
            [this, pending](const OAuthCallback::Result& result) { received(pending, result); }));
    }
}

// Below the limit of open connections there is room. At the limit, the oldest connection
// that has not sent a whole request is closed to make room: peers that hold connections
// open without finishing a request cannot keep the browser's redirect out. When every
// open connection has sent a whole request, there is no room.
bool GoogleConnection::makeRoomForAConnection()
{
    std::erase_if(activeConnections, [](const QPointer<LoopbackConnection>& c) { return c.isNull(); });
    if (activeConnections.size() < signInSettings_.maximumConnections)
        return true;
    const auto oldest = std::ranges::find_if(activeConnections, [](const QPointer<LoopbackConnection>& c) {
        return !c->hasWholeRequest();
    });
    if (oldest == activeConnections.end())
        return false;
    (*oldest)->close();
    activeConnections.erase(oldest);
    return true;
}

void GoogleConnection::received(const std::shared_ptr<PendingSignIn>& pending, const OAuthCallback::Result& result)
{
    if (authResult != pending)
        return;
    switch (result.kind) {
    case OAuthCallback::Result::Kind::code:
        finish(result.code);
        break;
    case OAuthCallback::Result::Kind::denied:
        finish(AgendaError::message("Google sign-in was declined. You can try again."));
        break;
    case OAuthCallback::Result::Kind::invalid:
        break;
    }
}

// The code grant of sign-in number `signIn`. When that sign-in was cancelled or replaced,
// or the user disconnected, while the request ran, its answer is thrown away.
QCoro::Task<GoogleConnection::Token> GoogleConnection::exchangeCode(GoogleClient client, Form form, std::uint64_t signIn)
{
    const auto generation = generation_;
    const auto current = [&] { return signIn == signIns_ && generation == generation_; };
    try {
        Token answer = co_await exchange(std::move(client), std::move(form));
        if (current())
            co_return answer;
    } catch (...) {
        if (current())
            throw;
    }
    throw AgendaError::message(signInCancelled);
}
