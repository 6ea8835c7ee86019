#include "AgendaSnapshot.h"

#include <string>

namespace {

struct SampleSlot {
    const char* suffix;
    const char* title;
    double startOffset; // seconds after 13:30 of the day
    double endOffset;
    const char* color;
};

constexpr SampleSlot weekdaySlots[] = {
    {"-1", "Product catch-up", 0, 1800, "#039BE5"},
    {"-2", "Design review", 3600, 7200, "#8E24AA"},
    {"-3", "Time to focus", 9000, 12600, "#33B679"},
};
constexpr SampleSlot wednesdayOverlap{"", "Launch checklist", 4500, 6300, "#D50000"};
constexpr SampleSlot weekendSlot{"", "Time outside", 0, 3600, "#F6BF26"};

AgendaEvent sampleEvent(std::string id, const SampleSlot& slot, Moment anchor)
{
    AgendaEvent e;
    e.id = std::move(id);
    e.title = slot.title;
    e.start = anchor + slot.startOffset;
    e.end = anchor + slot.endOffset;
    e.colorHex = slot.color;
    return e;
}

} // namespace

AgendaSnapshot AgendaSnapshot::sample(Moment at)
{
    const auto cal = Calendar::current();
    const auto monday = cal.weekInterval(at).start;

    AgendaSnapshot s;
    s.fetchedAt = at;
    s.timeZoneID = cal.timeZoneID();
    s.connected = true;
    s.source = "sample";
    for (int d = 0; d < 7; ++d) {
        const auto anchor = cal.settingTime(13, 30, 0, cal.addingDays(d, monday));
        const auto index = std::to_string(d);
        if (d >= 5) {
            s.events.push_back(sampleEvent("sample-weekend-" + index, weekendSlot, anchor));
            continue;
        }
        for (const auto& slot : weekdaySlots)
            s.events.push_back(sampleEvent("sample-" + index + slot.suffix, slot, anchor));
        if (d == 2)
            s.events.push_back(sampleEvent("sample-overlap", wednesdayOverlap, anchor));
    }
    return s;
}
