#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <optional>

#include "Scene.h"
#include "ScenePainter.h"

// The scene painted by Qt at `scale` on one image at once, over `background` (nothing
// when absent): the pixels that a picture of it, painted in bands, must have.
inline QImage paintedAtOnce(const viewkit::Scene& scene, double scale, std::optional<viewkit::Color> background)
{
    QImage image(static_cast<int>(std::ceil(scene.size.width * scale)), static_cast<int>(std::ceil(scene.size.height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(background ? QColor::fromRgbF(static_cast<float>(background->red), static_cast<float>(background->green),
                                             static_cast<float>(background->blue), static_cast<float>(background->opacity))
                          : QColor(Qt::transparent));
    QPainter painter(&image);
    painter.scale(scale, scale);
    viewkit::ScenePainter::paint(painter, scene);
    return image;
}
