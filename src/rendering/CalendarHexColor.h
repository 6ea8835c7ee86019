#pragma once

#include <string_view>

#include "AgendaEvent.h"
#include "Color.h"

// The default event blue 0x039BE5: the colour of any calendar colour text that cannot be read.
inline constexpr viewkit::Color defaultEventColor = viewkit::Color::rgb(3.0 / 255, 155.0 / 255, 229.0 / 255);

// The display colour of a calendar colour text such as
// "#039BE5". Number signs at either end are ignored; the rest is read as a hexadecimal
// number (an optional "+", a "-" only before zeros), of which the low 24 bits are red,
// green and blue. Text that cannot be read gives defaultEventColor.
viewkit::Color calendarHexColor(std::string_view hex);

// The ink for text on a block filled with the
// event's own colour (its colorHex, the default blue without one): dark on light colours
// (luminance above 160 of 255), white otherwise.
viewkit::Color blockTextColor(const AgendaEvent& event);

// The colour an event is drawn in: its own colorHex, or else the colour that its label
// and colour id resolve to with no palette given.
viewkit::Color eventColor(const AgendaEvent& event);
