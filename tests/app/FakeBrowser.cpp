/*
 * Plays the user at the consent page. open() reads the state and the redirect port from the
 * authorization URL. approve() then sends the redirect, with that state and a code, through a
 * LoopbackPeer kept in pages_.
 */
#include "FakeBrowser.h"

#include <QTimer>
#include <QUrlQuery>

namespace model_testing {

QCoro::Task<bool> FakeBrowser::open(QUrl url)
{
    const QUrlQuery query(url);
    const QUrl redirect(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    state = query.queryItemValue(QStringLiteral("state")).toUtf8();
    port = static_cast<quint16>(redirect.port());
    ++consentPages;
    if (approves)
        QTimer::singleShot(0, [this] { approve(); });
    co_return true;
}

void FakeBrowser::approve()
{
    pages_.push_back(std::make_unique<LoopbackPeer>(
        port, std::vector<QByteArray>{browserRequest("/oauth2callback?state=" + state + "&code=4%2F0Ab")}));
}

} // namespace model_testing
