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
    // `scale`), over `background` (transparent when absent).
    static QImage image(const Scene& scene, double scale, std::optional<Color> background = std::nullopt);
};

} // namespace viewkit
