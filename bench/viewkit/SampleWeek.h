#pragma once

#include "View.h"

// A widget-like view tree of a few hundred nodes: a header with a refresh control, a
// grid of seven day cells with event lines, and a footer.
viewkit::View sampleWeek();
