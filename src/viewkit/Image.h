#pragma once

#include "View.h"

#include <string>

namespace viewkit {

// A system symbol sized by the environment's font (about one line high) and drawn in its
// foreground style, with strokes as heavy as the font's weight. A name that is not
// drawn here takes its space and draws nothing.
View Image(std::string systemName);

} // namespace viewkit
