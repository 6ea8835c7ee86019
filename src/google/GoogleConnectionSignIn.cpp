// The browser sign-in of GoogleConnection: PKCE values, the loopback listener for
// Google's redirect, the wait for it, and the code exchange.
#include "GoogleConnection.h"

#include <algorithm>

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
    const auto found = co_await clientUnlessEnded();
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

    // A refresh sent before this sign-in must not store its answer over this one's.
    const auto generation = ++generation_;
    co_await credentials_.save(*answer.refresh_token, CredentialStore::refreshAccount);
    // A disconnect while the token was being stored removes it; the rest is not stored.
    if (generation != generation_)
        throw AgendaError::message(signInCancelled);
    co_await credentials_.save(answer.scope.value_or(std::string(GoogleScope::calendarReadOnly)),
                               CredentialStore::scopesAccount);
    if (generation != generation_)
        throw AgendaError::message(signInCancelled);
    cacheAccessToken(answer);
}

// The sign-in is pending from its start: while the store looks for the client, a
// cancellation or another sign-in ends the wait at once with its error.
QCoro::Task<std::optional<GoogleClient>> GoogleConnection::clientUnlessEnded()
{
    const auto reading = std::make_shared<PendingSignIn>();
    authResult = reading;
    const auto found = std::make_shared<std::optional<GoogleClient>>();
    // Ends the wait when the store has answered; an answer after the wait has ended is
    // dropped.
    [](const GoogleConnection& connection, std::shared_ptr<PendingSignIn> wait,
       std::shared_ptr<std::optional<GoogleClient>> answer) -> QCoro::Task<> {
        *answer = co_await connection.client();
        wait->resume(std::string());
    }(*this, reading, found);
    co_await reading->wait();
    authResult.reset();
    co_return std::optional<GoogleClient>(*found);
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
    const bool opened = signInSettings_.openBrowser(authorizationURL(endpoints_.authorization, client, redirect, state, challenge));
    if (!opened && authResult == pending)
        finish(AgendaError::message("Could not open your browser for Google sign-in."));
    return redirect;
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
// beyond the limit of open connections, are closed at once.
void GoogleConnection::accept(QTcpServer& server, const std::shared_ptr<PendingSignIn>& pending, const std::string& state)
{
    std::erase_if(activeConnections, [](const QPointer<LoopbackConnection>& c) { return c.isNull(); });
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        if (authResult != pending || activeConnections.size() >= signInSettings_.maximumConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        activeConnections.emplace_back(new LoopbackConnection(
            socket, state, signInSettings_.connectionTimeLimit,
            [this, pending](const OAuthCallback::Result& result) { received(pending, result); }));
    }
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
