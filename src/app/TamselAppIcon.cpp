/*
 * Draws the application icon from an SVG file stretched over a square. When the file does not
 * load, it draws a symbol in the accent colour instead. image() renders the same drawing onto a
 * transparent raster.
 */
#include "TamselAppIcon.h"

#include <QFileInfo>
#include <QSvgRenderer>

#include <cmath>

#include "Scene.h"
#include "ScenePainter.h"
#include "SystemSymbol.h"
#include "TamselBrand.h"

QString TamselAppIcon::defaultFile()
{
    return QStringLiteral(":/velotide/velotide.svg");
}

QIcon TamselAppIcon::icon()
{
    return QIcon(defaultFile());
}

namespace {

bool load(QSvgRenderer& renderer, const QString& file)
{
    // A missing file, a failed load and an invalid renderer each count as not loading.
    return QFileInfo::exists(file) && renderer.load(file) && renderer.isValid();
}

} // namespace

bool TamselAppIcon::loads(const QString& file)
{
    QSvgRenderer renderer;
    return load(renderer, file);
}

TamselAppIcon::TamselAppIcon(double size, QString file) : size_(size), file_(std::move(file)) {}

void TamselAppIcon::paint(QPainter& painter, QPointF origin) const
{
    QSvgRenderer renderer;
    if (load(renderer, file_)) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Ignoring the aspect ratio stretches the drawing over the whole square.
        renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
        renderer.render(&painter, QRectF(origin, QSizeF(size_, size_)));
        painter.restore();
        return;
    }
    paintSymbol(painter, origin);
}

void TamselAppIcon::paintSymbol(QPainter& painter, QPointF origin) const
{
    const auto symbol = viewkit::SystemSymbol::named("mug.fill");
    if (!symbol)
        return;
    // A sixth of the size on each edge: for size 60, the inset is 10 and the frame is 40×40 at
    // origin + (10, 10).
    const double inset = size_ / 6;
    const viewkit::Rect frame{origin.x() + inset, origin.y() + inset, size_ - 2 * inset, size_ - 2 * inset};
    viewkit::Scene scene;
    // The scene reaches from the painter's zero to the icon's far corner, so the offset frame lies
    // inside it.
    scene.size = {origin.x() + size_, origin.y() + size_};
    // A bold stroke, as the filled variant of a symbol has.
    const double lineWidth = frame.width * 0.1;
    for (const auto& part : symbol->parts) {
        viewkit::PathItem item{part.path.mappedInto(frame), std::nullopt, std::nullopt, 0};
        if (part.filled) {
            item.fill = TamselBrand::accent;
        } else {
            item.stroke = TamselBrand::accent;
            item.lineWidth = lineWidth;
        }
        scene.items.push_back(std::move(item));
    }
    viewkit::ScenePainter::paint(painter, scene);
}

QImage TamselAppIcon::image(double scale) const
{
    // Rounded up so that the icon fits: size 33 at scale 1.5 gives 49.5, hence 50 pixels square.
    const int pixels = static_cast<int>(std::ceil(size_ * scale));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return image;
}
