#pragma once

#include "View.h"

#include <functional>

namespace viewkit {

// Takes all the space it is offered (10 × 10 when offered nothing) and shows the view
// that `content` builds for that size, offered exactly that size, at its top-leading corner.
View GeometryReader(std::function<View(Size size)> content);

} // namespace viewkit
