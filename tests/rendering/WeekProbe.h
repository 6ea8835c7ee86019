#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AgendaEvent.h"
#include "AgendaSnapshot.h"
#include "ChromeProbe.h"
#include "Moment.h"
#include "WidgetOptions.h"

// Agendas and helpers for the tests of the two week layouts: a connected Google snapshot
// in Berlin for the week of Monday 2 March 2026, rendered with the fixed text metrics.
namespace week_probe {

using namespace viewkit;

inline constexpr const char* zone = "Europe/Berlin";

// A wall-clock moment of March 2026 in Berlin.
Moment at(int day, int hour = 0, int minute = 0);
// The same in any month of 2026.
Moment atMonth(int month, int day, int hour = 0, int minute = 0);

// A connected snapshot fetched on Wednesday 4 March 09:00, no saved window, no events.
AgendaSnapshot connected();
// A timed event from `start` to `end`, coloured `hex`.
AgendaEvent timed(const std::string& id, Moment start, Moment end, const std::string& hex = "#039BE5");
// An all-day event of the day of `day` in Berlin.
AgendaEvent allDay(const std::string& id, Moment day);

// `view` drawn in `size` with `options` published as the design's options.
Scene drawWith(const View& view, Size size, const WidgetOptions& options = {}, const Environment& environment = {});

// The text runs whose text is `text`.
std::vector<TextRun> runsOf(const Scene& scene, const std::string& text);
// The shapes filled with `color`.
std::vector<ShapeItem> shapesFilled(const Scene& scene, const Color& color);
// The link regions, without the header's refresh link.
std::vector<LinkRegion> contentLinks(const Scene& scene);

} // namespace week_probe
