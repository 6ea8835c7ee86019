#pragma once

#include "View.h"

// The header's refresh control: a round 27-point button with a clockwise
// arrow that opens AgendaLinks::refresh().
struct RefreshWidgetLink {
    viewkit::View body() const;
};
