#include "DesktopBrowser.h"

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <QTimer>

#include <QCoroDBusPendingCall>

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

// Waits until `process` no longer runs, or until `limit` has passed, without blocking the
// event loop; tells whether it stopped. The waiter goes on on a later turn of the event
// loop, once the process has told all about its end (a start that failed is told after the
// state changed). Copies share the one wait (some compilers copy awaiters).
class ProcessStop {
public:
    ProcessStop(QProcess& process, std::chrono::milliseconds limit)
        : process_(&process), limit_(limit), watch_(std::make_shared<Watch>())
    {
    }

    bool await_ready() const { return stopped(); }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        const auto resume = [watch = watch_.get(), waiter] {
            if (!std::exchange(watch->resumed, true))
                QTimer::singleShot(0, [waiter] { waiter.resume(); });
        };
        // A plain connection: the state change carries a tag private to QProcess, which is
        // never to be taken hold of.
        QObject::connect(process_, &QProcess::stateChanged, &watch_->receiver, [resume](QProcess::ProcessState state) {
            if (state == QProcess::NotRunning)
                resume();
        });
        QTimer::singleShot(limit_, &watch_->receiver, resume);
    }
    bool await_resume() const { return stopped(); }

private:
    // The receiver of the process's signals and of the limit, gone with the wait.
    struct Watch {
        QObject receiver;
        bool resumed = false;
    };

    bool stopped() const { return process_->state() == QProcess::NotRunning; }

    QProcess* process_;
    std::chrono::milliseconds limit_;
    std::shared_ptr<Watch> watch_;
};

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
    if (!co_await ProcessStop(*process, limit)) {
        // Still running at the limit: the browser runs in it.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        co_return true;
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
