#pragma once

#include "View.h"

#include <string>

namespace viewkit {

// A plain link: `label` drawn as it is, its frame opening `url` when clicked.
View Link(std::string url, const View& label);

} // namespace viewkit
