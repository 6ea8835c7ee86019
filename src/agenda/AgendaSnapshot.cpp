#include "AgendaSnapshot.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "WebCalendar.h"

namespace {

// Sources whose data comes from a live fetch; they stay fresh for 26 hours.
constexpr std::array<std::string_view, 2> liveSources{"codex", "google"};
constexpr double liveRefreshLimit = 93600;
constexpr double otherRefreshLimit = 900;

// Whether `a` comes before `b`: by kind (timed or all-day first), then start, then id.
bool listedBefore(const AgendaEvent& a, const AgendaEvent& b, bool allDayFirst)
{
    if (a.allDay != b.allDay)
        return allDayFirst ? a.allDay : !a.allDay;
    if (a.start != b.start)
        return a.start < b.start;
    return a.id < b.id;
}

// Sorts stably by kind, then start, then id.
void sortEvents(std::vector<AgendaEvent>& events, bool allDayFirst)
{
    const auto before = [allDayFirst](const AgendaEvent& a, const AgendaEvent& b) {
        return listedBefore(a, b, allDayFirst);
    };
    // Producers mostly give events in order already; moving events is the costly part of
    // a stable sort, and a sorted list needs none.
    if (!std::is_sorted(events.begin(), events.end(), before))
        std::stable_sort(events.begin(), events.end(), before);
}

// Percent-encodes a query value. Besides the unreserved characters it keeps only those
// that cannot end the value or start another item ("&", "=", "+" and "#" are encoded).
std::string percentEncodeQueryValue(std::string_view text)
{
    static constexpr std::string_view kept = "-._~!$'()*,;:@/?";
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) && c < 0x80)
            out += static_cast<char>(c);
        else if (kept.find(static_cast<char>(c)) != std::string_view::npos)
            out += static_cast<char>(c);
        else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

} // namespace

AgendaSnapshot AgendaSnapshot::disconnected()
{
    AgendaSnapshot s;
    s.timeZoneID = Calendar::currentZoneID();
    s.status = "Connect Google Calendar in Velotide.";
    s.connected = false;
    return s;
}

Calendar AgendaSnapshot::calendar() const
{
    return Calendar::inZone(timeZoneID);
}

std::vector<AgendaEvent> AgendaSnapshot::remaining(Moment at, bool includeAllDay) const
{
    const auto day = calendar().dayInterval(at);
    std::vector<AgendaEvent> kept;
    for (const auto& e : events) {
        if (e.end > at && e.start < day.end && e.end > day.start && (includeAllDay || !e.allDay))
            kept.push_back(e);
    }
    sortEvents(kept, false);
    return kept;
}

std::vector<AgendaEvent> AgendaSnapshot::dayEvents(Moment dayMoment) const
{
    const std::vector<const AgendaEvent*> held = dayEventsInPlace(dayMoment);
    std::vector<AgendaEvent> kept;
    kept.reserve(held.size());
    for (const AgendaEvent* e : held)
        kept.push_back(*e);
    return kept;
}

std::vector<const AgendaEvent*> AgendaSnapshot::dayEventsInPlace(Moment dayMoment) const&
{
    const auto day = calendar().dayInterval(dayMoment);
    std::vector<const AgendaEvent*> kept;
    for (const auto& e : events) {
        if (e.start < day.end && e.end > day.start)
            kept.push_back(&e);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const AgendaEvent* a, const AgendaEvent* b) { return listedBefore(*a, *b, true); });
    return kept;
}

AgendaSnapshot AgendaSnapshot::ofDay(Moment day) const
{
    return withEvents(dayEvents(day));
}

AgendaSnapshot AgendaSnapshot::ofDays(const std::vector<Moment>& days) const
{
    return holding(ofDaysInPlace(days));
}

AgendaSnapshot AgendaSnapshot::holding(const std::vector<const AgendaEvent*>& kept) const
{
    std::vector<AgendaEvent> copies;
    copies.reserve(kept.size());
    for (const AgendaEvent* e : kept)
        copies.push_back(*e);
    return withEvents(std::move(copies));
}

std::vector<const AgendaEvent*> AgendaSnapshot::ofDaysInPlace(const std::vector<Moment>& days) const&
{
    const Calendar cal = calendar();
    std::vector<DateInterval> intervals;
    intervals.reserve(days.size());
    for (const Moment& day : days)
        intervals.push_back(cal.dayInterval(day));
    std::vector<const AgendaEvent*> kept;
    for (const auto& e : events) {
        const bool overlaps = std::any_of(intervals.begin(), intervals.end(), [&e](const DateInterval& day) {
            return e.start < day.end && e.end > day.start;
        });
        if (overlaps)
            kept.push_back(&e);
    }
    return kept;
}

AgendaSnapshot AgendaSnapshot::withEvents(std::vector<AgendaEvent> kept) const
{
    return {fetchedAt,     timeZoneID,  std::move(kept), status,    connected,   source,
            coverageStart, coverageEnd, calendarID,      accountID, calendarName};
}

std::vector<Moment> AgendaSnapshot::weekDays(Moment containing) const
{
    const auto cal = calendar();
    const auto monday = cal.weekInterval(containing).start;
    std::vector<Moment> days;
    days.reserve(7);
    for (int i = 0; i < 7; ++i)
        days.push_back(cal.addingDays(i, monday));
    return days;
}

bool AgendaSnapshot::covers(Moment dayMoment) const
{
    if (!coverageStart || !coverageEnd)
        return true;
    const auto day = calendar().dayInterval(dayMoment);
    return *coverageStart <= day.start && *coverageEnd >= day.end;
}

bool AgendaSnapshot::needsRefresh(Moment at) const
{
    if (!fetchedAt)
        return true;
    const std::string_view kind = source ? std::string_view(*source) : std::string_view();
    const bool live = std::find(liveSources.begin(), liveSources.end(), kind) != liveSources.end();
    const double limit = live ? liveRefreshLimit : otherRefreshLimit;
    return (at - *fetchedAt) > limit;
}

std::string AgendaSnapshot::calendarURL(Moment day) const
{
    std::string url = WebCalendar::dayViewURL(day, calendar());
    if (accountID)
        url += "?authuser=" + percentEncodeQueryValue(*accountID);
    return url;
}
