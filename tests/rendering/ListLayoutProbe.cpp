#include "ListLayoutProbe.h"

#include "AgendaLinks.h"
#include "Calendar.h"
#include "WidgetOptionsKey.h"

namespace list_probe {

Moment at(int day, int hour, int minute)
{
    return Calendar::inZone(zone).date(2026, 3, day, hour, minute);
}

AgendaEvent timed(const std::string& id, int h1, int m1, int h2, int m2, const std::string& hex)
{
    AgendaEvent e;
    e.id = id;
    e.title = id;
    e.start = at(4, h1, m1);
    e.end = at(4, h2, m2);
    e.colorHex = hex;
    return e;
}

AgendaEvent allDay(const std::string& id, const std::string& hex)
{
    AgendaEvent e;
    e.id = id;
    e.title = id;
    e.start = at(4, 0);
    e.end = at(5, 0);
    e.allDay = true;
    e.colorHex = hex;
    return e;
}

std::vector<AgendaEvent> many(int count)
{
    std::vector<AgendaEvent> events;
    for (int i = 0; i < count; ++i) {
        const int minute = 20 * 60 + i;
        events.push_back(timed('e' + std::to_string(i), minute / 60, minute % 60, (minute + 10) / 60, (minute + 10) % 60));
    }
    return events;
}

AgendaSnapshot agenda(std::vector<AgendaEvent> events)
{
    AgendaSnapshot s;
    s.timeZoneID = zone;
    s.connected = true;
    s.source = "google";
    s.fetchedAt = at(4, 10);
    s.coverageStart = at(2, 0);
    s.coverageEnd = at(16, 0);
    s.accountID = "someone@example.com";
    s.events = std::move(events);
    return s;
}

WidgetOptions options(AgendaSpacing spacing, int titleLines, bool showTimes)
{
    WidgetOptions o;
    o.spacing = spacing;
    o.titleLines = titleLines;
    o.showTimes = showTimes;
    return o;
}

Scene drawWith(const View& layout, Size size, const WidgetOptions& opts, Environment environment)
{
    environment.setValue<WidgetOptionsKey>(opts);
    return draw(layout, size, environment);
}

std::vector<LinkRegion> contentLinks(const Scene& scene)
{
    std::vector<LinkRegion> links;
    for (const LinkRegion& link : scene.links) {
        if (link.url != AgendaLinks::refresh())
            links.push_back(link);
    }
    return links;
}

std::vector<TextRun> runsOf(const Scene& scene, const std::string& text)
{
    std::vector<TextRun> runs;
    for (const TextRun& run : textRuns(scene)) {
        if (run.text == text)
            runs.push_back(run);
    }
    return runs;
}

std::vector<ShapeItem> shapesOf(const Scene& scene, ShapeOutline::Kind kind)
{
    std::vector<ShapeItem> result;
    for (const ShapeItem& shape : shapes(scene)) {
        if (shape.outline.kind == kind)
            result.push_back(shape);
    }
    return result;
}

} // namespace list_probe
