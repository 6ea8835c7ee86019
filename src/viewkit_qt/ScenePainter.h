#pragma once

#include "Scene.h"

#include <QImage>
#include <QPainter>

#include <optional>

namespace viewkit {

// Paints scenes with QPainter, anti-aliased. A scene's points are the painter's logical
// units: scale the painter (or use a device pixel ratio) to paint at @2x.
class ScenePainter {
public:
    // Paints `scene` with `painter` in its current transform and clip.
    static void paint(QPainter& painter, const Scene& scene);

    // The scene painted on an image of scene size × `scale` pixels (device pixel ratio
    // `scale`, at any scale above 0), over `background` (transparent when absent). A null
    // image for a scale that is no positive number, or for an image without pixels or
    // with more than 16384 a side.
    static QImage image(const Scene& scene, double scale, std::optional<Color> background = std::nullopt);
};

} // namespace viewkit
