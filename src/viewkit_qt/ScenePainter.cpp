#include "ScenePainter.h"

#include "TextShaper.h"

#include <QPainterPath>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <cmath>
#include <variant>

namespace viewkit {

namespace {

QColor qtColor(const Color& color)
{
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green), static_cast<float>(color.blue),
                            static_cast<float>(color.opacity));
}

QRectF qtRect(const Rect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

// Continuous corners are drawn as plain circular corners; at widget sizes the difference
// is a fraction of a pixel. A radius never exceeds half the shorter side.
double cornerRadius(const ShapeOutline& outline)
{
    return std::min({outline.cornerRadius, outline.frame.width / 2, outline.frame.height / 2});
}

QPainterPath qtPath(const ShapeOutline& outline)
{
    QPainterPath path;
    switch (outline.kind) {
    case ShapeOutline::Kind::rectangle:
        path.addRect(qtRect(outline.frame));
        break;
    case ShapeOutline::Kind::roundedRectangle: {
        const double radius = cornerRadius(outline);
        path.addRoundedRect(qtRect(outline.frame), radius, radius);
        break;
    }
    case ShapeOutline::Kind::circle:
        path.addEllipse(qtRect(outline.frame));
        break;
    }
    return path;
}

QPainterPath qtPath(const Path& source)
{
    QPainterPath path;
    for (const Path::Element& element : source.elements()) {
        const auto point = [&](int i) { return QPointF(element.points[i].x, element.points[i].y); };
        switch (element.kind) {
        case Path::Element::Kind::move: path.moveTo(point(0)); break;
        case Path::Element::Kind::line: path.lineTo(point(0)); break;
        case Path::Element::Kind::cubic: path.cubicTo(point(0), point(1), point(2)); break;
        case Path::Element::Kind::close: path.closeSubpath(); break;
        }
    }
    return path;
}

void paintPath(QPainter& painter, const QPainterPath& path, const std::optional<Color>& fill,
               const std::optional<Color>& stroke, double lineWidth)
{
    if (fill) {
        painter.fillPath(path, qtColor(*fill));
    }
    if (stroke && lineWidth > 0) {
        painter.strokePath(path, QPen(qtColor(*stroke), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

// Fills a shape. Rounded rectangles and circles go to the painter as such: the raster
// engine outlines them itself, the same pixels as from a path for less work, which
// counts for the many small blocks of a busy agenda. (A rectangle stays a path:
// QPainter::fillRect antialiases fractional edges differently.)
void fillOutline(QPainter& painter, const ShapeOutline& outline, const Color& fill)
{
    if (outline.kind == ShapeOutline::Kind::rectangle) {
        painter.fillPath(qtPath(outline), qtColor(fill));
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(qtColor(fill));
    if (outline.kind == ShapeOutline::Kind::circle) {
        painter.drawEllipse(qtRect(outline.frame));
    } else {
        const double radius = cornerRadius(outline);
        painter.drawRoundedRect(qtRect(outline.frame), radius, radius);
    }
}

struct ItemPainter {
    QPainter& painter;

    void operator()(const ShapeItem& shape) const
    {
        if (shape.fill && !(shape.stroke && shape.lineWidth > 0)) {
            fillOutline(painter, shape.outline, *shape.fill);
            return;
        }
        paintPath(painter, qtPath(shape.outline), shape.fill, shape.stroke, shape.lineWidth);
    }
    void operator()(const PathItem& path) const { paintPath(painter, qtPath(path.path), path.fill, path.stroke, path.lineWidth); }
    void operator()(const TextRun& run) const
    {
        const TextShaper::Line line = TextShaper::shaped(run.text, run.font, run.tracking);
        // The line's glyphs are centred in its line height, on their baseline.
        const double top = run.frame.y + (run.frame.height - line.ascent - line.descent) / 2;
        painter.setPen(qtColor(run.color));
        for (const QGlyphRun& glyphs : line.runs) {
            painter.drawGlyphRun(QPointF(run.frame.x, top), glyphs);
        }
    }
    void operator()(const ClipBegin& clip) const
    {
        painter.save();
        painter.setClipPath(qtPath(clip.outline), Qt::IntersectClip);
    }
    void operator()(const ClipEnd&) const { painter.restore(); }
};

} // namespace

void ScenePainter::paint(QPainter& painter, const Scene& scene)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (const SceneItem& item : scene.items) {
        std::visit(ItemPainter{painter}, item);
    }
    painter.restore();
}

QImage ScenePainter::image(const Scene& scene, double scale, std::optional<Color> background)
{
    QImage image(static_cast<int>(std::ceil(scene.size.width * scale)), static_cast<int>(std::ceil(scene.size.height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    const auto draw = [&] {
        image.fill(background ? qtColor(*background) : QColor(Qt::transparent));
        QPainter painter(&image);
        paint(painter, scene);
    };
    // Qt's raster engine hands each large translucent fill to its global thread pool in
    // pieces and waits for them, which costs far more than the fill itself; it fills
    // serially inside a thread of that pool, so the whole image is painted there.
    QThreadPool* const pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        draw();
    } else {
        QSemaphore done;
        pool->start([&] {
            draw();
            done.release();
        });
        done.acquire();
    }
    return image;
}

} // namespace viewkit
