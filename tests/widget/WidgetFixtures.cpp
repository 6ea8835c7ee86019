#include "WidgetFixtures.h"

#include <cmath>
#include <cstdlib>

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

std::string zoneWhereItIsNoon(Moment at)
{
    const auto utcHour = static_cast<int>(std::floor(at.secondsSinceUnixEpoch() / 3600)) % 24;
    const int eastOfUTC = 12 - utcHour; // from -11 to +12, each a zone of the Etc area
    if (eastOfUTC == 0)
        return "Etc/GMT";
    // The Etc area names offsets with the POSIX sign: east of UTC is negative.
    return "Etc/GMT" + std::string(eastOfUTC > 0 ? "-" : "+") + std::to_string(std::abs(eastOfUTC));
}

WidgetPreferences savedDesigns()
{
    WidgetDesign mine{"mine", "Mine", AgendaStyle::weekAgenda, {}};
    WidgetDesign other{"other", "Other", AgendaStyle::dayList, {}};
    other.options.appearance = AgendaAppearance::dark;
    return WidgetPreferences{{mine, other}, "other"};
}

} // namespace widget_fixtures
