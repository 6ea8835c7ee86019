/*
 * Answers calls on the session bus by forwarding each one to the WidgetHost it was built with, and
 * converts the host's results into bus types: vectors become QList, JSON becomes compact UTF-8
 * text, and placement failures become error replies. No caller can reach these slots until publish
 * has succeeded.
 */
#include "WidgetCenterService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QJsonDocument>
#include <QTextStream>

#include "WidgetCenterBus.h"
#include "WidgetHost.h"

WidgetCenterService::WidgetCenterService(WidgetHost& host, QObject* parent) : QObject(parent), host_(host)
{
    // Done in the constructor, so the bus types are registered before publish exports the object.
    WidgetCenterBus::registerTypes();
}

bool WidgetCenterService::publish()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QTextStream err(stderr);
    if (!bus.isConnected()) {
        err << "velotide-widgets: no session bus: " << bus.lastError().message() << Qt::endl;
        return false;
    }
    // The object is registered before the name is claimed, so any caller who finds the name also
    // finds the object behind it.
    if (!bus.registerObject(WidgetCenterBus::path, this, QDBusConnection::ExportAllSlots)) {
        err << "velotide-widgets: cannot publish the widget center" << Qt::endl;
        return false;
    }
    // This fails while another process owns the name, which is how a second running host is
    // detected.
    if (!bus.registerService(WidgetCenterBus::service)) {
        err << "velotide-widgets: another widget host is running (" << bus.lastError().message() << ")" << Qt::endl;
        return false;
    }
    return true;
}

void WidgetCenterService::ReloadAllTimelines()
{
    host_.reloadAllTimelines();
}

void WidgetCenterService::ReloadTimelines(const QString& kind)
{
    host_.reloadTimelines(kind.toStdString());
}

QList<WidgetInfo> WidgetCenterService::CurrentConfigurations()
{
    const auto list = host_.configurations();
    return QList<WidgetInfo>(list.begin(), list.end());
}

QString WidgetCenterService::DescribeWidgets()
{
    return QString::fromUtf8(QJsonDocument(host_.describe()).toJson(QJsonDocument::Compact));
}

QString WidgetCenterService::PlaceWidget(const QString& kind, const QString& family, const QString& design)
{
    return place(kind, family, design, std::nullopt);
}

QString WidgetCenterService::PlaceWidgetAt(const QString& kind, const QString& family, const QString& design, int x,
                                           int y)
{
    return place(kind, family, design, QPoint(x, y));
}

QString WidgetCenterService::place(const QString& kind, const QString& family, const QString& design,
                                   std::optional<QPoint> position)
{
    const auto placed = host_.placeWidget(kind.toStdString(), family.toStdString(), design.toStdString(), position);
    // Only a call that arrived over the bus gets an InvalidArgs error carrying the host's message.
    // A direct call only sees the empty id that is returned for any failure.
    if (!placed.ok() && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, placed.error);
    return placed.value.value_or(QString());
}

void WidgetCenterService::ShowAddWidgetGallery()
{
    host_.showAddWidgetGallery();
}
