#pragma once

#include "View.h"

// The header's refresh control (Part 2.109): a round 27-point button with a clockwise
// arrow that opens AgendaLinks::refresh().
struct RefreshWidgetLink {
    viewkit::View body() const;
};
