#include "WeekProbe.h"

#include "Calendar.h"
#include "WidgetOptionsKey.h"

namespace week_probe {

Moment at(int day, int hour, int minute)
{
    return atMonth(3, day, hour, minute);
}

Moment atMonth(int month, int day, int hour, int minute)
{
    return Calendar::inZone(zone).date(2026, month, day, hour, minute);
}

AgendaSnapshot connected()
{
    AgendaSnapshot s;
    s.timeZoneID = zone;
    s.connected = true;
    s.source = "google";
    s.fetchedAt = at(4, 9);
    s.accountID = "me@example.com";
    return s;
}

AgendaEvent timed(const std::string& id, Moment start, Moment end, const std::string& hex)
{
    AgendaEvent e;
    e.id = id;
    e.title = "Event " + id;
    e.start = start;
    e.end = end;
    e.colorHex = hex;
    return e;
}

AgendaEvent allDay(const std::string& id, Moment day)
{
    const Calendar calendar = Calendar::inZone(zone);
    AgendaEvent e;
    e.id = id;
    e.title = "All day " + id;
    e.start = calendar.startOfDay(day);
    e.end = calendar.addingDays(1, e.start);
    e.allDay = true;
    e.colorHex = "#7986CB";
    return e;
}

Scene drawWith(const View& view, Size size, const WidgetOptions& options, const Environment& environment)
{
    return chrome_probe::draw(view.environment<WidgetOptionsKey>(options), size, environment);
}

std::vector<TextRun> runsOf(const Scene& scene, const std::string& text)
{
    std::vector<TextRun> result;
    for (const TextRun& run : chrome_probe::textRuns(scene)) {
        if (run.text == text)
            result.push_back(run);
    }
    return result;
}

std::vector<ShapeItem> shapesFilled(const Scene& scene, const Color& color)
{
    std::vector<ShapeItem> result;
    for (const ShapeItem& shape : chrome_probe::shapes(scene)) {
        if (shape.fill == color)
            result.push_back(shape);
    }
    return result;
}

std::vector<LinkRegion> contentLinks(const Scene& scene)
{
    std::vector<LinkRegion> result;
    for (const LinkRegion& link : scene.links) {
        if (link.url != "velotide://refresh")
            result.push_back(link);
    }
    return result;
}

} // namespace week_probe
