#pragma once

#include "View.h"

namespace viewkit {

// Flexible space along the axis of the stack it is in, never shorter than `minLength`;
// it takes no space across that axis. Outside a stack it fills the offer both ways.
View Spacer(double minLength = 8);

} // namespace viewkit
