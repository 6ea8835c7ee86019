/*
 * Claims the application's bus name so that one process runs per session, and forwards later
 * launches to it. claim publishes the object first, then takes the name; losing the name takes the
 * object off the bus again. handOver calls Activate or Open on the running process, and those
 * slots queue their signals so the bus call returns before the application acts.
 */
#include "SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace {

// How long a second launch waits for the running application to take its request.
constexpr int handOverTimeoutMilliseconds = 10000;

} // namespace

const QString SingleInstance::interfaceName = QStringLiteral("org.freedesktop.Application");

QString SingleInstance::serviceName()
{
    return QStringLiteral(VELOTIDE_APP_ID);
}

QString SingleInstance::objectPath()
{
    // Dots become slashes and hyphens become underscores, so "app.velotide.Velotide" gives
    // "/app/velotide/Velotide".
    return u'/' + serviceName().replace(u'.', u'/').replace(u'-', u'_');
}

SingleInstance::SingleInstance(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {}

SingleInstance::~SingleInstance()
{
    // Only what claim published is withdrawn.
    if (published_) {
        bus_.unregisterService(serviceName());
        bus_.unregisterObject(objectPath());
    }
}

SingleInstance::Claim SingleInstance::claim()
{
    if (!bus_.isConnected() || !bus_.interface())
        return Claim::noBus;
    // The object goes on the bus before the name is taken, so whoever finds the name finds the
    // object too; a repeated claim skips registering it again.
    if (!published_ && !bus_.registerObject(objectPath(), this, QDBusConnection::ExportScriptableSlots))
        return Claim::noBus;
    published_ = true;
    // Taking the name is atomic on the bus: of two launches at once, one wins.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus_.interface()->registerService(
        serviceName(), QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return Claim::running;
    bus_.unregisterObject(objectPath());
    published_ = false;
    // A valid reply that is not a registration means another process holds the name; an invalid
    // reply means the bus did not answer.
    return reply.isValid() ? Claim::handOver : Claim::noBus;
}

std::optional<QString> SingleInstance::handOver(QDBusConnection bus, const QStringList& links)
{
    if (!bus.isConnected())
        return QStringLiteral("there is no session bus");
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName(), objectPath(), interfaceName,
                                                       links.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    if (links.isEmpty())
        call << QVariantMap();
    else
        call << links << QVariantMap();
    // The call blocks for up to 10 seconds waiting for the running process.
    const QDBusMessage reply = bus.call(call, QDBus::Block, handOverTimeoutMilliseconds);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return reply.errorMessage();
    return std::nullopt;
}

void SingleInstance::Activate(const QVariantMap&)
{
    QMetaObject::invokeMethod(this, &SingleInstance::reopenRequested, Qt::QueuedConnection);
}

void SingleInstance::Open(const QStringList& uris, const QVariantMap&)
{
    for (const QString& uri : uris) {
        const QUrl url(uri);
        // The URL is captured by value, and each link is queued as its own signal in the order
        // given.
        QMetaObject::invokeMethod(this, [this, url] { emit linkOpened(url); }, Qt::QueuedConnection);
    }
}
