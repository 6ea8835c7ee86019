#pragma once

#include "Environment.h"
#include "Scene.h"
#include "TextMeasurer.h"
#include "View.h"

namespace viewkit {

// Lays `view` out in a space of `size` (offering it exactly that size and centring the
// size it chooses, as a widget host does) and returns what it draws.
Scene render(const View& view, Size size, const TextMeasurer& measurer, const Environment& environment = {});

// The size `view` chooses when offered `proposal`.
Size measure(const View& view, const ProposedSize& proposal, const TextMeasurer& measurer,
             const Environment& environment = {});

} // namespace viewkit
