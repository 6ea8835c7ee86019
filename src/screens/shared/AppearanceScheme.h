#pragma once

#include <optional>

#include "DesignEnums.h"
#include "Environment.h"

// The scheme a design's appearance draws in: light or dark as chosen, none for "Match
// System Settings", which follows the palette of the window showing the design.
std::optional<viewkit::ColorScheme> appearanceScheme(AgendaAppearance appearance);
