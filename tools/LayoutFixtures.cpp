#include "LayoutFixtures.h"

namespace {

struct Slot {
    int weekday; // 0 = Monday
    int hour, minute;
    int minutes; // length
    const char* id;
    const char* title;
    const char* color;
};

constexpr Slot busy[] = {
    {0, 8, 30, 45, "mon-standup", "Team stand-up", "#039BE5"},
    {0, 10, 0, 90, "mon-review", "Quarterly planning review with the leadership team", "#8E24AA"},
    {0, 10, 30, 60, "mon-call", "Supplier call", "#F4511E"},
    {1, 9, 0, 30, "tue-1on1", "1:1 with Sam", "#33B679"},
    {1, 9, 15, 60, "tue-design", "Design critique", "#E67C73"},
    {1, 9, 30, 45, "tue-hiring", "Hiring sync", "#F6BF26"},
    {1, 13, 0, 60, "tue-lunch", "Lunch & learn: accessibility", "#0B8043"},
    {1, 16, 0, 120, "tue-focus", "Focus time", "#7986CB"},
    {2, 7, 30, 30, "wed-gym", "Gym", "#616161"},
    {2, 11, 0, 60, "wed-launch", "Launch go/no-go", "#D50000"},
    {2, 14, 0, 30, "wed-a", "Interview: backend", "#3F51B5"},
    {2, 14, 30, 30, "wed-b", "Interview debrief", "#3F51B5"},
    {2, 22, 30, 150, "wed-night", "Release window (overnight)", "#D50000"},
    {3, 9, 0, 480, "thu-offsite", "Offsite workshop", "#0B8043"},
    {3, 12, 0, 60, "thu-lunch", "Lunch with the offsite group", "#F6BF26"},
    {4, 10, 0, 30, "fri-demo", "Friday demo", "#039BE5"},
    {4, 17, 30, 120, "fri-drinks", "Team drinks", "#E67C73"},
    {5, 10, 0, 90, "sat-run", "Park run", "#33B679"},
};

AgendaEvent timed(const Calendar& cal, Moment monday, const Slot& s)
{
    AgendaEvent e;
    e.id = s.id;
    e.title = s.title;
    e.start = cal.settingTime(s.hour, s.minute, 0, cal.addingDays(s.weekday, monday));
    e.end = e.start + s.minutes * 60.0;
    e.colorHex = s.color;
    e.url = "https://calendar.google.com/calendar/event?eid=" + std::string(s.id);
    return e;
}

AgendaEvent allDay(const Calendar& cal, Moment monday, int weekday, int days, const char* id, const char* title)
{
    AgendaEvent e;
    e.id = id;
    e.title = title;
    e.allDay = true;
    e.start = cal.addingDays(weekday, monday);
    e.end = cal.addingDays(weekday + days, monday);
    e.colorID = std::string("5");
    return e;
}

} // namespace

AgendaSnapshot LayoutFixtures::sampleWeek(Moment at)
{
    return AgendaSnapshot::sample(at);
}

AgendaSnapshot LayoutFixtures::busyWeek(Moment at, const std::string& zone)
{
    const auto cal = Calendar::inZone(zone);
    const auto monday = cal.weekInterval(at).start;
    AgendaSnapshot s;
    s.timeZoneID = cal.timeZoneID();
    s.connected = true;
    s.source = "google";
    s.fetchedAt = at - 1800;
    s.coverageStart = cal.addingDays(1, monday); // Monday was not fetched
    s.coverageEnd = cal.addingDays(14, monday);
    s.calendarID = "primary";
    s.accountID = "ada@example.com";
    s.calendarName = "Work";
    for (const auto& slot : busy)
        s.events.push_back(timed(cal, monday, slot));
    s.events[4].responseStatus = "tentative";
    s.events.push_back(allDay(cal, monday, 1, 3, "conf", "Design conference"));
    s.events.push_back(allDay(cal, monday, 2, 1, "bday", "Mia’s birthday"));
    s.events.push_back(allDay(cal, monday, 2, 1, "wfh", "Working from home"));
    s.events.push_back(allDay(cal, monday, 4, 1, "ship", "Ship week ends"));
    return s;
}

AgendaSnapshot LayoutFixtures::manyEvents(Moment at, const std::string& zone, int count)
{
    const auto cal = Calendar::inZone(zone);
    const auto monday = cal.weekInterval(at).start;
    auto s = busyWeek(at, zone);
    s.events.clear();
    for (int i = 0; i < count; ++i) {
        const auto& slot = busy[static_cast<std::size_t>(i) % std::size(busy)];
        auto e = timed(cal, monday, slot);
        e.id += '-' + std::to_string(i);
        e.start = cal.addingDays(i % 14, cal.startOfDay(e.start)) + (7 + (i * 37) % 12) * 3600.0 + (i % 4) * 900;
        e.end = e.start + (30 + (i % 4) * 15) * 60.0;
        e.allDay = i % 29 == 0;
        s.events.push_back(std::move(e));
    }
    return s;
}
