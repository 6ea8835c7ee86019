#pragma once

#include "Scene.h"

#include <QImage>
#include <QPainter>

#include <optional>

namespace viewkit {

// How a picture is painted on an image. Its pixels are the same whichever way.
struct PaintingOptions {
    // Tall rounded blocks are filled by copying the rows between their corners (see
    // TallBlockFill) instead of by Qt row by row.
    bool tallBlockRowsCopied = true;
};

// Paints scenes with QPainter, anti-aliased. A scene's points are the painter's logical
// units: scale the painter (or use a device pixel ratio) to paint at @2x.
class ScenePainter {
public:
    // Paints `scene` with `painter` in its current transform and clip.
    static void paint(QPainter& painter, const Scene& scene);
    // Paints those items of `scene` that may put ink in `area` (in points): what a
    // widget paints again of the part of it that changed.
    static void paint(QPainter& painter, const Scene& scene, const Rect& area);

    // The scene painted on an image of scene size × `scale` pixels (device pixel ratio
    // `scale`, at any scale above 0), over `background` (transparent when absent). A null
    // image for a scale that is no positive number, or for an image without pixels or
    // with more than 16384 a side. The pixels depend on the scene, the scale and the
    // background alone, not on how many threads paint them nor on the bands it is painted
    // in: they are those of the scene painted by Qt on one image at once.
    static QImage image(const Scene& scene, double scale, std::optional<Color> background = std::nullopt, PaintingOptions options = {});

    // Makes `picture`, an image of `shown` from image() (at its device pixel ratio, over
    // `background`), an image of `next`, painting it again only where the two differ, as
    // a window keeps its pixels and paints only what changed. The result has the pixels
    // that image() gives `next`. False when nothing needed painting.
    static bool repaint(QImage& picture, const Scene& shown, const Scene& next, std::optional<Color> background = std::nullopt,
                        PaintingOptions options = {});
};

} // namespace viewkit
