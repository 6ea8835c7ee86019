#pragma once

#include <string>

#include "AgendaSnapshot.h"
#include "WidgetPreferences.h"

// Agendas and designs that the widget's tests save into a temporary shared folder.
namespace widget_fixtures {

// A connected agenda in `zone` with one event titled `title` from `start` for an hour.
AgendaSnapshot connectedAgenda(const std::string& zone, Moment start, const std::string& title = "Roadmap review");

// A fixed-offset zone ("Etc/GMT-5" is five hours east of UTC) in which `at` falls between
// noon and one o'clock, so that an event within the next few hours of `at` lies on the same
// local day and no midnight falls in a widget's four-hour timeline, whenever a test runs.
std::string zoneWhereItIsNoon(Moment at);

// Two saved designs, "mine" (week agenda) and "other" (day list), the default being "other".
WidgetPreferences savedDesigns();

} // namespace widget_fixtures
