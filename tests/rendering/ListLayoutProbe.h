#pragma once

#include <string>
#include <vector>

#include "AgendaSnapshot.h"
#include "ChromeProbe.h"
#include "WidgetOptions.h"

// A connected agenda of Wednesday 4 March 2026 in Berlin and helpers that draw a list
// layout in it with the fixed text metrics and find its rows.
namespace list_probe {

using namespace chrome_probe;

inline constexpr const char* zone = "Europe/Berlin";

// Wall-clock time of March 2026 in Berlin.
Moment at(int day, int hour, int minute = 0);

// A timed event on 4 March from h1:m1 to h2:m2, coloured `hex`, without a link.
AgendaEvent timed(const std::string& id, int h1, int m1, int h2, int m2, const std::string& hex = "#D50000");
// An all-day event of 4 March.
AgendaEvent allDay(const std::string& id, const std::string& hex = "#F6BF26");
// `count` events of 4 March, each 10 minutes long, from 20:00 on, titled "e0", "e1"...
std::vector<AgendaEvent> many(int count);

// Fetched on 4 March 10:00, covering 2 to 16 March, with `events`.
AgendaSnapshot agenda(std::vector<AgendaEvent> events);

// The options with the given spacing, title lines and times.
WidgetOptions options(AgendaSpacing spacing = AgendaSpacing::comfortable, int titleLines = 2, bool showTimes = true);

// Draws `layout` at `size` with `opts` in the environment.
Scene drawWith(const View& layout, Size size, const WidgetOptions& opts, Environment environment = {});

// The link regions that are not the header's refresh control: the rows and, in the day
// list, the overflow link.
std::vector<LinkRegion> contentLinks(const Scene& scene);
// The text runs whose text is `text`.
std::vector<TextRun> runsOf(const Scene& scene, const std::string& text);
// The shapes of a kind.
std::vector<ShapeItem> shapesOf(const Scene& scene, ShapeOutline::Kind kind);

} // namespace list_probe
