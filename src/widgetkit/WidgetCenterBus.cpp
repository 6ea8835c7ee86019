#include "WidgetCenterBus.h"

#include <QDBusMetaType>
#include <QList>

#include "WidgetInfo.h"

namespace WidgetCenterBus {

void registerTypes()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<WidgetInfo>();
        qDBusRegisterMetaType<QList<WidgetInfo>>();
        return true;
    }();
    (void)registered;
}

} // namespace WidgetCenterBus
