#pragma once

#include <string>

#include "AgendaSnapshot.h"
#include "WidgetPreferences.h"

// Agendas and designs that the widget's tests save into a temporary shared folder.
namespace widget_fixtures {

// A connected agenda in `zone` with one event titled `title` from `start` for an hour.
AgendaSnapshot connectedAgenda(const std::string& zone, Moment start, const std::string& title = "Roadmap review");

// Two saved designs, "mine" (week agenda) and "other" (day list), the default being "other".
WidgetPreferences savedDesigns();

} // namespace widget_fixtures
