#include "ScenePainter.h"

#include "SceneInk.h"
#include "TextShaper.h"

#include <QPainterPath>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <variant>
#include <vector>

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

// The part of a scene, in points, that a painter covers: all of it unless told otherwise.
struct Area {
    double left = -std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();
    double right = std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();

    static Area of(const Rect& rect) { return {rect.x, rect.y, rect.maxX(), rect.maxY()}; }
    bool meets(const Rect& ink) const { return ink.x < right && ink.maxX() > left && ink.y < bottom && ink.maxY() > top; }
};

// Whether `item` may put ink in `area`. Paths and clips are always drawn (a clip's end
// must meet its beginning).
bool mayReach(const SceneItem& item, const Area& area)
{
    if (std::holds_alternative<TextRun>(item) || std::holds_alternative<ShapeItem>(item)) {
        return area.meets(*SceneInk::bounds(item));
    }
    return true;
}

// Paints the items of `scene` that may reach `area`. Qt would drop the others itself,
// but only after shaping text and looking up each glyph, which a band of an image would
// pay for every line of the scene.
void paintArea(QPainter& painter, const Scene& scene, const Area& area)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (const SceneItem& item : scene.items) {
        if (mayReach(item, area)) {
            std::visit(ItemPainter{painter}, item);
        }
    }
    painter.restore();
}

} // namespace

void ScenePainter::paint(QPainter& painter, const Scene& scene)
{
    paintArea(painter, scene, Area{});
}

void ScenePainter::paint(QPainter& painter, const Scene& scene, const Rect& area)
{
    paintArea(painter, scene, Area::of(area));
}

namespace {

// The `rows` rows of pixels of `image` from `top` down, as an image that shares them.
QImage band(QImage& image, int top, int rows)
{
    return {image.bits() + static_cast<qsizetype>(top) * image.bytesPerLine(), image.width(), rows, image.bytesPerLine(),
            image.format()};
}

// Fills `band` and paints the scene at `scale` on it, moved up by `top` pixels. A whole
// number of pixels moves every edge's coverage along unchanged, so a band of an image
// gets exactly the pixels that painting the whole image would give it. The scale is the
// painter's own: Qt scales a painter by its image's device pixel ratio only from 1 up.
void paintBand(QImage& band, int top, const Scene& scene, double scale, const QColor& background)
{
    band.fill(background);
    QPainter painter(&band);
    painter.translate(0, -top);
    painter.scale(scale, scale);
    paintArea(painter, scene, Area{.top = top / scale, .bottom = (top + band.height()) / scale});
}

// Bands painted at once. Each band's painter goes through every item (Qt drops those
// outside it cheaply), so beyond a few bands the repeated work eats the gain.
constexpr int mostBands = 4;

// Paints the scene at `scale` on `image` in `bands` horizontal bands, each in a thread of
// `pool`, side by side.
void paintInBands(QImage& image, const Scene& scene, double scale, const QColor& background, QThreadPool& pool,
                  int bands)
{
    const int bandRows = std::max((image.height() + bands - 1) / bands, 1);
    std::vector<std::pair<int, QImage>> parts; // each band's top row and its pixels
    for (int top = 0; top < image.height(); top += bandRows) {
        parts.emplace_back(top, band(image, top, std::min(bandRows, image.height() - top)));
    }
    QSemaphore done;
    for (auto& part : parts) {
        pool.start([&] {
            paintBand(part.second, part.first, scene, scale, background);
            done.release();
        });
    }
    done.acquire(static_cast<int>(parts.size()));
}

// The longest side of an image, in pixels: far beyond any widget at any sensible scale,
// and a gigabyte of pixels at most.
constexpr double mostPixels = 16384;

// The pixels that `points` take at `scale`, when that is from 1 to the most; none else
// (nor for a scale or a size that is no number).
std::optional<int> pixels(double points, double scale)
{
    const double count = std::ceil(points * scale);
    if (!(count >= 1 && count <= mostPixels)) {
        return std::nullopt;
    }
    return static_cast<int>(count);
}

} // namespace

QImage ScenePainter::image(const Scene& scene, double scale, std::optional<Color> background)
{
    const std::optional<int> width = pixels(scene.size.width, scale);
    const std::optional<int> height = pixels(scene.size.height, scale);
    if (!(scale > 0) || !width || !height) {
        return {};
    }
    QImage image(*width, *height, QImage::Format_ARGB32_Premultiplied);
    const QColor fill = background ? qtColor(*background) : QColor(Qt::transparent);
    // Qt's raster engine hands each large translucent fill to its global thread pool in
    // pieces and waits for them, which costs far more than the fill itself; it fills
    // serially inside a thread of that pool. So the image is painted in horizontal bands,
    // each in a thread of that pool, side by side.
    //
    // Bands only pay where they run at the same time, for every band goes through the
    // whole scene: there are as many as the pool has idle threads (one when none is idle).
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int bands = std::clamp(pool.maxThreadCount() - pool.activeThreadCount(), 1, mostBands);
    if (pool.contains(QThread::currentThread())) {
        paintBand(image, 0, scene, scale, fill);
    } else {
        paintInBands(image, scene, scale, fill, pool, bands);
    }
    image.setDevicePixelRatio(scale);
    return image;
}

bool ScenePainter::repaint(QImage& picture, const Scene& shown, const Scene& next, std::optional<Color> background)
{
    const double scale = picture.devicePixelRatio();
    if (picture.isNull() || shown.size != next.size) {
        picture = image(next, scale, background);
        return true;
    }
    const std::optional<Rect> changed = SceneInk::changedArea(shown, next);
    if (!changed) {
        return false;
    }
    // The changed area grown to whole pixels. Each of them is painted again from the
    // background up, with every item that may reach it in the order of the scene, so it
    // gets the value that painting the whole picture would give it.
    const QRect pixels = QRect(QPoint(static_cast<int>(std::floor(changed->x * scale)), static_cast<int>(std::floor(changed->y * scale))),
                               QPoint(static_cast<int>(std::ceil(changed->maxX() * scale)) - 1,
                                      static_cast<int>(std::ceil(changed->maxY() * scale)) - 1))
                             .intersected(picture.rect());
    if (pixels.isEmpty()) {
        return false;
    }
    QImage whole = band(picture, 0, picture.height());
    QPainter painter(&whole);
    painter.setClipRect(pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(pixels, background ? qtColor(*background) : QColor(Qt::transparent));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.scale(scale, scale);
    paintArea(painter, next,
              Area{pixels.left() / scale, pixels.top() / scale, (pixels.right() + 1) / scale, (pixels.bottom() + 1) / scale});
    return true;
}

} // namespace viewkit
