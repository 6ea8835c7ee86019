#pragma once

#include <QDBusArgument>
#include <QMetaType>
#include <QString>

// One placed widget as the widget center lists it: its kind and its family's stored name.
struct WidgetInfo {
    QString kind;
    QString family;

    bool operator==(const WidgetInfo&) const = default;
};

QDBusArgument& operator<<(QDBusArgument& argument, const WidgetInfo& info);
const QDBusArgument& operator>>(const QDBusArgument& argument, WidgetInfo& info);

Q_DECLARE_METATYPE(WidgetInfo)
