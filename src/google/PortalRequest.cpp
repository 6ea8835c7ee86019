/*
 * Follows one portal request object over D-Bus. The constructor subscribes to that object's
 * Response signal, and the destructor unsubscribes. respond keeps only the first response and
 * emits answered. answer returns a kept response at once, or else awaits answered for at most the
 * given time.
 */
#include "PortalRequest.h"

#include <QCoroSignal>

namespace {

const char* const requestInterface = "org.freedesktop.portal.Request";

} // namespace

QString PortalRequest::pathFor(const QDBusConnection& bus, const QString& token)
{
    // The caller's unique name without its colon, dots as underscores: ":1.42" is "1_42".
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    // ":1.42" with token "t" gives "/org/freedesktop/portal/desktop/request/1_42/t".
    return QLatin1String(path) + QLatin1String("/request/") + sender + QLatin1Char('/') + token;
}

PortalRequest::PortalRequest(QDBusConnection bus, const QString& requestPath)
    : bus_(std::move(bus))
    , path_(requestPath)
{
    listen(true);
}

PortalRequest::~PortalRequest()
{
    listen(false);
}

QCoro::Task<std::optional<uint>> PortalRequest::answer(std::chrono::milliseconds limit)
{
    // A response that came before the call is returned at once, because awaiting the signal would
    // wait for another one.
    if (response_)
        co_return std::optional<uint>(response_);
    co_return co_await qCoro(this, &PortalRequest::answered, limit);
}

void PortalRequest::respond(uint response, const QVariantMap&)
{
    if (response_)
        return;
    response_ = response;
    emit answered(response);
}

void PortalRequest::listen(bool on)
{
    const QString name = QString::fromLatin1(service);
    const QString interface = QString::fromLatin1(requestInterface);
    const QString signal = QStringLiteral("Response");
    const QString signature = QStringLiteral("ua{sv}");
    // Both directions name the same service, path, interface, signal, signature and slot, so the
    // destructor removes exactly this subscription.
    const char* slot = SLOT(respond(uint, QVariantMap));
    if (on)
        bus_.connect(name, path_, interface, signal, signature, this, slot);
    else
        bus_.disconnect(name, path_, interface, signal, signature, this, slot);
}
