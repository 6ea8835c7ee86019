/*
 * Builds a full set of services from a partial one: the copy keeps every member already set and
 * gets the desktop's own service for each member left empty.
 */
#include "AgendaServices.h"

#include <QCoreApplication>

#include "DialogClientFileChooser.h"
#include "LogindWakeSource.h"
#include "SessionWidgetCenter.h"
#include "XdgAutostartItem.h"

AgendaServices AgendaServices::completed(bool preview) const
{
    AgendaServices s = *this;
    if (!s.now)
        s.now = &Moment::now;
    if (!s.builtInClient)
        s.builtInClient = &GoogleClient::builtIn;
    if (!s.defaults)
        s.defaults = std::make_shared<UserDefaults>();
    if (s.program.isEmpty())
        s.program = QCoreApplication::applicationFilePath();
    if (s.installedProgram.isEmpty())
        s.installedProgram = QStringLiteral(VELOTIDE_INSTALLED_PROGRAM);
    // Built after program is filled, so the autostart entry names the resolved program even when
    // the caller left program empty.
    if (!s.loginItem)
        s.loginItem = std::make_shared<XdgAutostartItem>(XdgAutostartItem::defaultEntryFile(), s.program);
    // An empty wake source is filled only outside a preview; a preview's stays empty.
    if (!s.wake && !preview)
        s.wake = std::make_shared<LogindWakeSource>();
    if (!s.widgets)
        s.widgets = std::make_shared<SessionWidgetCenter>();
    if (!s.clientFiles)
        s.clientFiles = std::make_shared<DialogClientFileChooser>();
    return s;
}
