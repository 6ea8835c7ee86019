#include "GoogleConnection.h"

#include <QTcpServer>
#include <QTimer>

#include "AgendaError.h"
#include "GoogleCodec.h"
#include "GoogleHttp.h"
#include "GoogleScope.h"
#include "Json.h"
#include "PercentEncoding.h"

namespace {

// Token answers are a few hundred bytes.
constexpr qint64 maximumTokenAnswer = 64 * 1024;

const char* const signInFirst = "Sign in to Google Calendar to see your events.";
const char* const signInFailed = "Google could not complete sign-in. Check the app setup and your account’s access policy.";

// Deletes on a later turn of the event loop: the object may be the one whose signal is
// being handled right now.
template <typename T>
void dropLater(std::unique_ptr<T>& object)
{
    if (object)
        object.release()->deleteLater();
}

std::optional<std::string> oauthError(std::string_view body)
{
    try {
        return GoogleCodec::decodeOAuthError(body);
    } catch (const Json::DecodingError&) {
        return std::nullopt;
    }
}

} // namespace

GoogleConnection::GoogleConnection(GoogleEndpoints endpoints, CredentialStore credentials, BuiltInClient builtInClient,
                                   GoogleSignInSettings signInSettings)
    : endpoints_(std::move(endpoints))
    , credentials_(std::move(credentials))
    , builtInClient_(std::move(builtInClient))
    , signInSettings_(std::move(signInSettings))
{
    network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

GoogleConnection::~GoogleConnection()
{
    // A sign-in waiting for the store or for Google's redirect ends as cancelled, and so
    // does one whose wait ended just before and that has yet to go on: each goes on on a
    // later turn, finds the connection gone and fails before it touches anything of it.
    // The listener, the timer and the connections go now, so that none of them calls back.
    finish(AgendaError::message(signInCancelled));
}

QCoro::Task<std::optional<GoogleClient>> GoogleConnection::client() const
{
    auto stored = co_await credentials_.read<GoogleClient>(CredentialStore::clientAccount);
    if (stored)
        co_return std::move(stored);
    co_return builtInClient_ ? builtInClient_() : std::nullopt;
}

QCoro::Task<std::string> GoogleConnection::token()
{
    // A coroutine hands back a copy of what outlives it: QCoro's return_value() moves from
    // any lvalue it is given, which would leave the cache holding an empty token.
    if (accessToken && expires > Moment::now())
        co_return std::string(*accessToken);
    // Dropping or replacing the stored sign-in while this waits for the store or for
    // Google ends the refresh: it would bring back what the user just removed.
    const auto generation = generation_;
    const auto found = co_await client();
    std::optional<std::string> refreshToken;
    if (found)
        refreshToken = co_await credentials_.read<std::string>(CredentialStore::refreshAccount);
    if (!found || !refreshToken || generation != generation_)
        throw AgendaError::message(signInFirst);

    Form form{{"refresh_token", *refreshToken}, {"grant_type", "refresh_token"}};
    const Token answer = co_await exchange(*found, std::move(form));
    if (generation != generation_)
        throw AgendaError::message(signInFirst);
    if (answer.refresh_token)
        co_await credentials_.save(*answer.refresh_token, CredentialStore::refreshAccount);
    if (answer.scope && generation == generation_)
        co_await credentials_.save(*answer.scope, CredentialStore::scopesAccount);
    if (generation != generation_)
        throw AgendaError::message(signInFirst);
    cacheAccessToken(answer);
    co_return std::string(answer.access_token);
}

void GoogleConnection::cacheAccessToken(const Token& answer)
{
    accessToken = answer.access_token;
    expires = Moment::now() + answer.secondsOfUse();
}

void GoogleConnection::discardAccessToken()
{
    accessToken.reset();
    expires = distantPast;
}

QCoro::Task<GoogleConnection::Token> GoogleConnection::exchange(GoogleClient client, Form form)
{
    form["client_id"] = std::move(client.client_id);
    if (client.client_secret)
        form["client_secret"] = std::move(*client.client_secret);
    QNetworkRequest request(QUrl(QString::fromStdString(endpoints_.token)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    const auto generation = generation_;
    const auto answer = co_await GoogleHttp::send(network_, request, QByteArray::fromStdString(PercentEncoding::query(form)),
                                                  maximumTokenAnswer);
    if (answer.status == 200)
        co_return GoogleCodec::decodeToken(answer.text());

    if (oauthError(answer.text()) != "invalid_grant")
        throw AgendaError::message(signInFailed);
    if (form.at("grant_type") != "refresh_token")
        throw AgendaError::message("That Google sign-in expired. Try signing in again.");
    // Google no longer honours the stored refresh token. Unless the sign-in was dropped or
    // replaced meanwhile, it is useless now and goes.
    if (generation != generation_)
        throw AgendaError::message(signInFirst);
    co_await credentials_.remove(CredentialStore::refreshAccount);
    throw AgendaError::message("Your Google connection expired or was revoked. Sign in again.");
}

void GoogleConnection::finish(AgendaError error)
{
    if (const auto wait = stopWaiting())
        wait->fail(std::move(error));
}

std::shared_ptr<SignInWait> GoogleConnection::stopWaiting()
{
    // Moved from, the pointer is empty: no sign-in is pending from here on.
    auto wait = std::move(authResult);
    if (authTimeout)
        authTimeout->stop();
    dropLater(authTimeout);
    if (listener)
        listener->close();
    dropLater(listener);
    // A connection whose answer is on its way closes once it is out; every other one
    // closes now.
    for (const auto& connection : activeConnections) {
        if (connection)
            connection->end();
    }
    activeConnections.clear();
    return wait;
}

QCoro::Task<void> GoogleConnection::disconnect()
{
    finish(AgendaError::message(signInCancelled));
    ++generation_;
    co_await credentials_.remove(CredentialStore::refreshAccount);
    co_await credentials_.remove(CredentialStore::scopesAccount);
    discardAccessToken();
}

QCoro::Task<bool> GoogleConnection::hasCalendarMetadataAccess() const
{
    const auto scopes = co_await credentials_.read<std::string>(CredentialStore::scopesAccount);
    co_return GoogleScope::includesCalendarReadOnly(scopes.value_or(""));
}
