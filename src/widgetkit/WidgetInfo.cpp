#include "WidgetInfo.h"

QDBusArgument& operator<<(QDBusArgument& argument, const WidgetInfo& info)
{
    argument.beginStructure();
    argument << info.kind << info.family;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, WidgetInfo& info)
{
    argument.beginStructure();
    argument >> info.kind >> info.family;
    argument.endStructure();
    return argument;
}
