#pragma once

#include "Scene.h"

#include <optional>

namespace viewkit {

// Where the items of a scene may put ink when painted, in points: a text up to a line
// beyond its frame on every side (tall glyphs, accents and overhanging letters reach out
// of the line), a shape or a path a point beyond its outline or its points (edge
// antialiasing) and half its line width, a clip its outline and a point. The end of a
// clip puts none.
namespace SceneInk {

std::optional<Rect> bounds(const SceneItem& item);

// Where a picture of `shown` must be painted again to become a picture of `next`: around
// the items that differ between the two, those of `shown` and those of `next` (the list
// minus what both start and end with); the whole scene when the sizes differ; nothing
// when the two paint the same. Links, tooltips and the other regions paint nothing.
std::optional<Rect> changedArea(const Scene& shown, const Scene& next);

} // namespace SceneInk

} // namespace viewkit
