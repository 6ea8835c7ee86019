#include "WidgetFixtures.h"

namespace widget_fixtures {

AgendaSnapshot connectedAgenda(const std::string& zone, Moment start, const std::string& title)
{
    AgendaSnapshot s;
    s.timeZoneID = zone;
    s.connected = true;
    s.source = "google";
    s.fetchedAt = start - 600;
    AgendaEvent event;
    event.id = "e1";
    event.title = title;
    event.start = start;
    event.end = start + 3600;
    s.events.push_back(event);
    return s;
}

WidgetPreferences savedDesigns()
{
    WidgetDesign mine{"mine", "Mine", AgendaStyle::weekAgenda, {}};
    WidgetDesign other{"other", "Other", AgendaStyle::dayList, {}};
    other.options.appearance = AgendaAppearance::dark;
    return WidgetPreferences{{mine, other}, "other"};
}

} // namespace widget_fixtures
