// The browser sign-in of GoogleConnection: PKCE values, the loopback listener for
// Google's redirect, the wait for it, and the code exchange.
#include "GoogleConnection.h"

#include <algorithm>
#include <exception>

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
    const auto found = co_await unlessSignInEnds(client());
    // Cancelled as the store's answer came in.
    if (signIn != signIns_)
        throw AgendaError::message(signInCancelled);
    if (!found)
        throw AgendaError::message("The Google connection needs its one-time setup first.");
    const std::string verifier = PKCE::random();
    const std::string state = PKCE::random();

    const auto redirectWait = std::make_shared<RedirectWait>(alive_);
    const std::string redirect = startWaiting(redirectWait, *found, state, PKCE::challenge(verifier));
    const std::string code = co_await redirectWait->wait();

    Form form{{"code", code}, {"code_verifier", verifier}, {"redirect_uri", redirect}, {"grant_type", "authorization_code"}};
    const Token answer = co_await exchangeCode(*found, std::move(form), signIn);
    if (!answer.refresh_token)
        throw AgendaError::message("Google did not return a lasting connection. Sign in again and approve calendar access.");
    co_await unlessSignInEnds(storeSignIn(answer, signIn));
    cacheAccessToken(answer);
}

template <typename T>
QCoro::Task<T> GoogleConnection::unlessSignInEnds(QCoro::Task<T> step)
{
    const auto waiting = std::make_shared<StepWait<T>>(alive_);
    authResult = waiting;
    waiting->run(std::move(step));
    auto outcome = co_await waiting->wait();
    // The step has ended, and so has this wait, whatever the step brought.
    if (authResult == waiting)
        authResult.reset();
    co_return outcome.take();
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
std::string GoogleConnection::startWaiting(const std::shared_ptr<RedirectWait>& redirect, const GoogleClient& client,
                                           const std::string& state, const std::string& challenge)
{
    authResult = redirect;
    listener = std::make_unique<QTcpServer>();
    QTcpServer* server = listener.get();
    QObject::connect(server, &QTcpServer::newConnection, server,
                     [this, server, redirect, state] { accept(*server, redirect, state); });
    // The loopback address only: nothing beyond this machine can reach the listener.
    if (!server->listen(QHostAddress(QHostAddress::LocalHost), 0)) {
        finish(AgendaError::message("Could not open the local Google sign-in callback. Try again."));
        return {};
    }
    if (server->serverPort() == 0) {
        finish(AgendaError::message("Could not open the Google sign-in callback."));
        return {};
    }
    startTimer(redirect);

    const std::string address
        = "http://127.0.0.1:" + std::to_string(server->serverPort()) + std::string(OAuthCallback::path);
    openConsentPage(authorizationURL(endpoints_.authorization, client, address, state, challenge), redirect);
    return address;
}

// Hands the consent page to the browser. When that fails, and the sign-in is still
// waiting, it ends: the user would wait for a page that never opens.
QCoro::Task<void> GoogleConnection::openConsentPage(QUrl url, std::shared_ptr<RedirectWait> redirect)
{
    // The opener may answer after the connection is gone.
    const std::weak_ptr<const void> connection = alive_;
    const bool opened = co_await signInSettings_.openBrowser(std::move(url));
    if (!opened && !connection.expired() && authResult == redirect)
        finish(AgendaError::message("Could not open your browser for Google sign-in."));
}

void GoogleConnection::startTimer(const std::shared_ptr<RedirectWait>& redirect)
{
    authTimeout = std::make_unique<QTimer>();
    authTimeout->setSingleShot(true);
    QObject::connect(authTimeout.get(), &QTimer::timeout, authTimeout.get(), [this, redirect] {
        if (authResult == redirect)
            finish(AgendaError::message("Google sign-in timed out. Please try again."));
    });
    authTimeout->start(signInSettings_.waitLimit);
}

// Takes the connections `server` accepted. Those of a sign-in that is over, and those
// for which no room can be made, are closed at once.
void GoogleConnection::accept(QTcpServer& server, const std::shared_ptr<RedirectWait>& redirect, const std::string& state)
{
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        if (authResult != redirect || !makeRoomForAConnection()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        activeConnections.emplace_back(new LoopbackConnection(
            socket, state, signInSettings_.connectionTimeLimit, signInSettings_.silentConnectionTimeLimit,
            [this, redirect](const OAuthCallback::Result& result) { received(redirect, result); }));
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

void GoogleConnection::received(const std::shared_ptr<RedirectWait>& redirect, const OAuthCallback::Result& result)
{
    if (authResult != redirect)
        return;
    switch (result.kind) {
    case OAuthCallback::Result::Kind::code:
        stopWaiting();
        redirect->received(result.code);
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
