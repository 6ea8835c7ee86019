#include "WidgetCenterService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QJsonDocument>
#include <QTextStream>

#include "WidgetCenterBus.h"
#include "WidgetHost.h"

WidgetCenterService::WidgetCenterService(WidgetHost& host, QObject* parent) : QObject(parent), host_(host)
{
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
    if (!bus.registerObject(WidgetCenterBus::path, this, QDBusConnection::ExportAllSlots)) {
        err << "velotide-widgets: cannot publish the widget center" << Qt::endl;
        return false;
    }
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
