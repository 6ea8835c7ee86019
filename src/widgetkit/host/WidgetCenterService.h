#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "WidgetInfo.h"

class WidgetHost;

// The host's answers on the session bus (see WidgetCenterBus.h for the interface).
class WidgetCenterService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.velotide.WidgetCenter")

public:
    explicit WidgetCenterService(WidgetHost& host, QObject* parent = nullptr);

    // Claims the bus name and publishes the object; false with a message on stderr when
    // there is no session bus or another host holds the name.
    bool publish();

public slots:
    void ReloadAllTimelines();
    void ReloadTimelines(const QString& kind);
    QList<WidgetInfo> CurrentConfigurations();
    QString DescribeWidgets();

private:
    WidgetHost& host_;
};
