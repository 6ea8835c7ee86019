#pragma once

#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>

#include "WidgetInfo.h"

class WidgetHost;

// The host's answers on the session bus (see WidgetCenterBus.h for the interface).
class WidgetCenterService : public QObject, protected QDBusContext {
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
    QString PlaceWidget(const QString& kind, const QString& family, const QString& design);
    QString PlaceWidgetAt(const QString& kind, const QString& family, const QString& design, int x, int y);
    void ShowAddWidgetGallery();

private:
    QString place(const QString& kind, const QString& family, const QString& design, std::optional<QPoint> position);

    WidgetHost& host_;
};
