/*
 * Implements the sign-in fixture's fake browser and its event-loop helpers. openBrowser records
 * each consent URL with its decoded query items. Depending on browser, it then fails, stays idle,
 * or queues a LoopbackPeer that loads the redirect on the consent's loopback port. startSignIn and
 * spin run the Qt event loop so the sign-in coroutine can advance, and visit sends further
 * requests to that same port.
 */
#include "SignInFixture.h"

#include <QElapsedTimer>

#include <QEventLoop>

#include <QCoroTimer>

SignInFixture::SignInFixture()
{
    // Installed in the constructor, before SetUp, so every connection built with signInSettings
    // uses this browser.
    signInSettings.openBrowser = [this](QUrl url) { return openBrowser(std::move(url)); };
}

void SignInFixture::SetUp()
{
    GoogleFixture::SetUp();
    store.save(client, CredentialStore::clientAccount);
    tokenAnswer = [](const Request&) { return Response{200, codeGrantAnswer, {}}; };
}

std::string SignInFixture::Consent::item(const std::string& name) const
{
    const auto count = items.count(name);
    // Returning markers instead of a value lets a comparison show at once whether the item was
    // missing or repeated.
    return count == 0 ? "(absent)" : count > 1 ? "(repeated)" : items.find(name)->second;
}

quint16 SignInFixture::Consent::port() const
{
    return static_cast<quint16>(QUrl(QString::fromStdString(item("redirect_uri"))).port());
}

QCoro::Task<bool> SignInFixture::openBrowser(QUrl url)
{
    Consent consent;
    consent.url = url.toEncoded();
    consent.query = url.query(QUrl::FullyEncoded).toStdString();
    FakeGoogleServer::Request asSent;
    // Reuses the fake server's query parser on a made-up target, so items are decoded the same way
    // as the requests the server receives.
    asSent.target = "/?" + consent.query;
    consent.items = asSent.query();
    consents.push_back(consent);
    if (browser == Browser::failsAtOnce)
        co_return false;
    if (browser == Browser::fails) {
        // A zero timer awaited once means the false result comes only after the event loop turns,
        // unlike failsAtOnce.
        QTimer turn;
        turn.setSingleShot(true);
        turn.start(0);
        co_await turn;
        co_return false;
    }
    if (browser == Browser::staysIdle)
        co_return true;
    const std::string items = browser == Browser::approves ? "code=" + code + "&scope=x" : "error=access_denied";
    // Google's answer comes after the user decided, never inside the call that opens the page.
    QTimer::singleShot(0, [this, request = browserRequest(redirectTarget(items)), port = consent.port()] {
        browserPages.push_back(std::make_unique<LoopbackPeer>(port, std::vector<QByteArray>{request}));
    });
    co_return true;
}

QByteArray SignInFixture::redirectTarget(const std::string& items) const
{
    return QByteArray::fromStdString("/oauth2callback?state=" + consent().state() + "&" + items);
}

std::unique_ptr<LoopbackPeer> SignInFixture::visit(std::vector<QByteArray> writes, LoopbackPeer::Options options)
{
    auto peer = std::make_unique<LoopbackPeer>(consent().port(), std::move(writes), options);
    peer->waitUntilOver();
    return peer;
}

QCoro::Task<void> SignInFixture::startSignIn()
{
    const std::size_t before = consents.size();
    auto signingIn = connection->signIn();
    QElapsedTimer clock;
    clock.start();
    // Stops at the first new consent page, at the end of the sign-in, or after 10 seconds, so a
    // stuck sign-in cannot hang the test.
    while (consents.size() == before && !signingIn.isReady() && clock.elapsed() < 10000)
        spin(std::chrono::milliseconds(5));
    return signingIn;
}

void SignInFixture::spin(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, [&] { loop.quit(); });
    loop.exec();
}
