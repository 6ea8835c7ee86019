#include "DesktopBrowser.h"

#include <algorithm>
#include <optional>

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDeadlineTimer>
#include <QProcess>

#include <QCoroDBusPendingCall>
#include <QCoroSignal>

#include "PortalRequest.h"

namespace {

// Whether the bus answered a call to the portal's OpenURI as having no such thing: no
// portal, one without OpenURI, or one that could not be started.
bool noPortal(const QDBusMessage& error)
{
    switch (QDBusError(error).type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
        return true;
    default:
        return error.errorName().startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn."));
    }
}

// Through the portal: its answer, or nothing where the bus has no portal to ask.
QCoro::Task<std::optional<bool>> openThroughPortal(QUrl url, QDBusConnection bus, std::chrono::milliseconds limit)
{
    if (!bus.isConnected())
        co_return std::nullopt;
    static int requests = 0;
    const QString token = QStringLiteral("velotide%1").arg(++requests);
    PortalRequest request(bus, PortalRequest::pathFor(bus, token));

    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(PortalRequest::service),
                                                       QString::fromLatin1(PortalRequest::path),
                                                       QStringLiteral("org.freedesktop.portal.OpenURI"),
                                                       QStringLiteral("OpenURI"));
    call << QString() << QString::fromLatin1(url.toEncoded()) << QVariantMap{{QStringLiteral("handle_token"), token}};
    const QDBusPendingCall pending = bus.asyncCall(call);
    const QDBusMessage reply = co_await pending;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        if (noPortal(reply))
            co_return std::nullopt;
        co_return false;
    }
    const std::optional<uint> response = co_await request.answer(limit);
    co_return !response || *response == 0;
}

// Through the opener program, reading its exit status as the event loop goes on.
QCoro::Task<bool> openThroughOpener(QUrl url, QString opener, std::chrono::milliseconds limit)
{
    // Owned by no one while it runs: the browser may be running inside it and must not
    // end with this call or with the application.
    auto* process = new QProcess();
    process->setProgram(opener);
    process->setArguments({QString::fromLatin1(url.toEncoded())});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    const QDeadlineTimer deadline(limit);
    while (process->state() != QProcess::NotRunning) {
        const auto state = co_await qCoro(process, &QProcess::stateChanged,
                                          std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0)));
        if (!state) {
            // Still running at the limit: the browser runs in it.
            QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
            co_return true;
        }
    }
    const bool opened = process->error() != QProcess::FailedToStart && process->exitStatus() == QProcess::NormalExit
        && process->exitCode() == 0;
    process->deleteLater();
    co_return opened;
}

} // namespace

QCoro::Task<bool> DesktopBrowser::open(QUrl url, Means means)
{
    if (const auto answer = co_await openThroughPortal(url, means.bus, means.portalLimit))
        co_return *answer;
    co_return co_await openThroughOpener(std::move(url), std::move(means.opener), means.openerLimit);
}
