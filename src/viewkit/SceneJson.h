#pragma once

#include "Scene.h"

#include <string>

namespace viewkit {

// A scene as readable JSON, for tests and review: lengths in points rounded to 1/1000,
// colours as [red, green, blue, opacity], paths as SVG-like path data.
std::string sceneJson(const Scene& scene, int indent = 2);

} // namespace viewkit
