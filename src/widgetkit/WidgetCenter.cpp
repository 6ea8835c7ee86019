#include "WidgetCenter.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QList>

#include "WidgetCenterBus.h"

const QString WidgetCenter::hostNotRunning = QStringLiteral("The Velotide widget host is not running.");
const QString WidgetCenter::noSessionBus = QStringLiteral("There is no session bus to reach the widget host.");

namespace {

QDBusMessage methodCall(const QString& method, const QVariantList& arguments = {})
{
    auto message = QDBusMessage::createMethodCall(WidgetCenterBus::service, WidgetCenterBus::path,
                                                  WidgetCenterBus::interface, method);
    message.setArguments(arguments);
    return message;
}

QString errorText(const QDBusError& error)
{
    if (error.type() == QDBusError::ServiceUnknown ||
        error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return WidgetCenter::hostNotRunning;
    if (error.type() == QDBusError::Disconnected)
        return WidgetCenter::noSessionBus;
    if (error.type() == QDBusError::InvalidArgs)
        return error.message(); // the host's own words on what it cannot do
    return QStringLiteral("The widget host did not answer: %1").arg(error.message());
}

WidgetCenter::Configurations configurationsOf(const QDBusPendingReply<QList<WidgetInfo>>& reply)
{
    if (reply.isError())
        return WidgetCenter::Configurations::failure(errorText(reply.error()));
    const QList<WidgetInfo> list = reply.value();
    return WidgetCenter::Configurations::success(std::vector<WidgetInfo>(list.begin(), list.end()));
}

} // namespace

WidgetCenter::WidgetCenter(QDBusConnection connection) : connection_(std::move(connection))
{
    WidgetCenterBus::registerTypes();
}

std::optional<QString> WidgetCenter::reloadAllTimelines() const
{
    return callWithoutAnswer(QStringLiteral("ReloadAllTimelines"), {});
}

std::optional<QString> WidgetCenter::reloadTimelines(const QString& kind) const
{
    return callWithoutAnswer(QStringLiteral("ReloadTimelines"), {kind});
}

std::optional<QString> WidgetCenter::requestReloadAllTimelines() const
{
    if (!connection_.isConnected())
        return noSessionBus;
    if (!connection_.send(methodCall(QStringLiteral("ReloadAllTimelines"))))
        return QStringLiteral("Could not reach the widget host: %1").arg(connection_.lastError().message());
    return std::nullopt;
}

std::optional<QString> WidgetCenter::showAddWidgetGallery() const
{
    return callWithoutAnswer(QStringLiteral("ShowAddWidgetGallery"), {});
}

std::optional<QString> WidgetCenter::callWithoutAnswer(const QString& method, const QVariantList& arguments) const
{
    if (!connection_.isConnected())
        return noSessionBus;
    const QDBusMessage reply = connection_.call(methodCall(method, arguments), QDBus::Block, timeoutMilliseconds);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return errorText(QDBusError(reply));
    return std::nullopt;
}

WidgetCenter::Configurations WidgetCenter::currentConfigurations() const
{
    if (!connection_.isConnected())
        return Configurations::failure(noSessionBus);
    QDBusPendingReply<QList<WidgetInfo>> reply =
        connection_.asyncCall(methodCall(QStringLiteral("CurrentConfigurations")), timeoutMilliseconds);
    reply.waitForFinished();
    return configurationsOf(reply);
}

void WidgetCenter::currentConfigurations(QObject* context, std::function<void(Configurations)> done) const
{
    if (!connection_.isConnected()) {
        QMetaObject::invokeMethod(context, [done] { done(Configurations::failure(noSessionBus)); }, Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(
        connection_.asyncCall(methodCall(QStringLiteral("CurrentConfigurations")), timeoutMilliseconds), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [done](QDBusPendingCallWatcher* w) {
        done(configurationsOf(*w));
        w->deleteLater();
    });
}

WidgetCenterResult<QString> WidgetCenter::describeWidgets() const
{
    return callForText(QStringLiteral("DescribeWidgets"), {});
}

WidgetCenterResult<QString> WidgetCenter::placeWidget(const QString& kind, const QString& family,
                                                      const QString& designID, std::optional<QPoint> position) const
{
    if (position)
        return callForText(QStringLiteral("PlaceWidgetAt"), {kind, family, designID, position->x(), position->y()});
    return callForText(QStringLiteral("PlaceWidget"), {kind, family, designID});
}

WidgetCenterResult<QString> WidgetCenter::callForText(const QString& method, const QVariantList& arguments) const
{
    if (!connection_.isConnected())
        return WidgetCenterResult<QString>::failure(noSessionBus);
    QDBusPendingReply<QString> reply = connection_.asyncCall(methodCall(method, arguments), timeoutMilliseconds);
    reply.waitForFinished();
    if (reply.isError())
        return WidgetCenterResult<QString>::failure(errorText(reply.error()));
    return WidgetCenterResult<QString>::success(reply.value());
}
