#include "ScenePainter.h"

#include "FlatOutlines.h"
#include "SceneInk.h"
#include "TallBlockFill.h"
#include "TextShaper.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QRegion>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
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

// Fills `outline` moved by `x`, `y` with the painter's brush, mapped to pixels here as the
// painter would map it (by a scale and a move, the painter's transform), which spares the
// painter mapping every point itself.
void fillPlaced(QPainter& painter, const QPolygonF& outline, double x, double y)
{
    const QTransform transform = painter.worldTransform();
    if (transform.type() > QTransform::TxScale) {
        painter.drawPolygon(outline.translated(x, y));
        return;
    }
    thread_local QPolygonF pixels;
    pixels.resize(outline.size());
    for (qsizetype i = 0; i < outline.size(); ++i) {
        pixels[i] = {transform.m11() * (outline[i].x() + x) + transform.dx(), transform.m22() * (outline[i].y() + y) + transform.dy()};
    }
    painter.setWorldTransform(QTransform());
    painter.drawPolygon(pixels);
    painter.setWorldTransform(transform);
}

// Fills a shape. Rounded rectangles and circles painted at a known `scale` (above 0) are
// filled as their outline cut into lines, kept for their size: the same pixels as the
// raster engine's own, which cuts the curves of every shape again (the many small blocks
// and dots of a busy agenda). At an unknown scale, or where the cut depends on the shape's
// place, a shape goes to the painter as such, the same pixels as from a path for less
// work. (A rectangle stays a path: QPainter::fillRect antialiases fractional edges
// differently.) Tall rounded blocks are filled by `tallBlocks` where it is given and can.
void fillOutline(QPainter& painter, const ShapeOutline& outline, const Color& fill, double scale, TallBlockFill* tallBlocks)
{
    if (outline.kind == ShapeOutline::Kind::rectangle) {
        painter.fillPath(qtPath(outline), qtColor(fill));
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(qtColor(fill));
    const Rect& frame = outline.frame;
    const double radius = cornerRadius(outline);
    if (outline.kind == ShapeOutline::Kind::circle) {
        const QPolygonF* flat = scale > 0 ? FlatOutlines::ellipse(frame.width, frame.height, scale) : nullptr;
        if (flat) {
            fillPlaced(painter, *flat, frame.x, frame.y);
        } else {
            painter.drawEllipse(qtRect(frame));
        }
        return;
    }
    const QPolygonF* flat = scale > 0 && radius > 0 ? FlatOutlines::roundedRectangle(frame.width, frame.height, radius, scale) : nullptr;
    if (!flat) {
        painter.drawRoundedRect(qtRect(frame), radius, radius);
    } else if (!tallBlocks || !tallBlocks->fill(painter, *flat, frame, radius)) {
        fillPlaced(painter, *flat, frame.x, frame.y);
    }
}

struct ItemPainter {
    QPainter& painter;
    // The painter's scale from points to pixels where known, else 0.
    double scale = 0;
    // What fills tall blocks, where the painter paints on an image it knows.
    TallBlockFill* tallBlocks = nullptr;

    void operator()(const ShapeItem& shape) const
    {
        if (shape.fill && !(shape.stroke && shape.lineWidth > 0)) {
            fillOutline(painter, shape.outline, *shape.fill, scale, tallBlocks);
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
        if (!tallBlocks) {
            return;
        }
        const ShapeOutline& outline = clip.outline;
        if (outline.kind == ShapeOutline::Kind::circle) {
            tallBlocks->clipBeginsWithoutStraightRows();
        } else {
            tallBlocks->clipBegins(outline.frame, outline.kind == ShapeOutline::Kind::rectangle ? 0 : cornerRadius(outline),
                                   painter.worldTransform());
        }
    }
    void operator()(const ClipEnd&) const
    {
        painter.restore();
        if (tallBlocks) {
            tallBlocks->clipEnds();
        }
    }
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

// The place of the end of the clip that begins at `begin` in `items` (the last place when
// it never ends).
std::size_t endOfClip(const std::vector<SceneItem>& items, std::size_t begin)
{
    int depth = 0;
    for (std::size_t i = begin; i < items.size(); ++i) {
        depth += std::holds_alternative<ClipBegin>(items[i]) ? 1 : std::holds_alternative<ClipEnd>(items[i]) ? -1 : 0;
        if (depth == 0) {
            return i;
        }
    }
    return items.size() - 1;
}

// Paints the items of `scene` that may reach `area`. Qt would drop the others itself,
// but only after shaping text, outlining shapes and clips and looking up each glyph, which
// a band of an image would pay for every item of the scene. A clip that does not reach
// the area is passed over up to its end: nothing inside it shows outside it.
void paintArea(QPainter& painter, const Scene& scene, const Area& area, double scale = 0, TallBlockFill* tallBlocks = nullptr)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const std::vector<SceneItem>& items = scene.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The end of a clip, which has no ink, is always painted: it must meet its beginning.
        const std::optional<Rect> ink = SceneInk::bounds(items[i]);
        if (!ink || area.meets(*ink)) {
            std::visit(ItemPainter{painter, scale, tallBlocks}, items[i]);
            if (tallBlocks && ink && !std::holds_alternative<ClipBegin>(items[i])) {
                tallBlocks->painted(*ink);
            }
        } else if (std::holds_alternative<ClipBegin>(items[i])) {
            i = endOfClip(items, i);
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

// An image on the pixels `bits` of a picture of `like`'s size and format, that shares them:
// what one thread paints a part of the picture on.
QImage pictureOn(uchar* bits, const QImage& like)
{
    return {bits, like.width(), like.height(), like.bytesPerLine(), like.format()};
}

// Fills the pixels of `picture` in `rect` with `color`.
void fillPixels(QImage& picture, const QRect& rect, const QColor& color)
{
    const qsizetype offset = static_cast<qsizetype>(rect.top()) * picture.bytesPerLine() + rect.left() * (picture.depth() / 8);
    QImage(picture.bits() + offset, rect.width(), rect.height(), picture.bytesPerLine(), picture.format()).fill(color);
}

// A picture is painted in horizontal bands. Each band is painted on the whole picture, its
// painter kept to the band's rows as a window's painter is kept to the part of it to paint,
// by the paint engine's system clip: Qt places every edge, flattens every curve, clips
// every line and rounds every glyph's place from the painter's coordinates and the image's
// size, so a band has the pixels of the picture painted at once only where it is painted
// in the same coordinates on an image of the same size. (A clip set by the painter would
// not do either: it makes Qt blend thin lines a level differently.) So the pixels do not
// depend on the bands; a picture's bands are fixed by its height alone all the same.
constexpr int bandCount = 4;

struct Bands {
    int height = 0; // the picture's
    int rows = 1;   // of each band but the last

    explicit Bands(int pictureHeight) : height(pictureHeight), rows(std::max((pictureHeight + bandCount - 1) / bandCount, 1)) {}
    int count() const { return (height + rows - 1) / rows; }
    int top(int index) const { return index * rows; }
    // The band's pixels in a picture `width` pixels wide.
    QRect rect(int index, int width) const { return {0, top(index), width, std::min(rows, height - top(index))}; }
};

// Paints the items of `scene` that may reach `area` (in the picture's pixels) at `scale`
// on `picture`, a picture that no painter paints yet, over what the area holds: the
// background alone, as it must. Only the area's pixels are painted. The scale is the
// painter's own: Qt scales a painter by its image's device pixel ratio only from 1 up.
void paintPart(QImage& picture, const Scene& scene, double scale, const QRect& area, PaintingOptions options)
{
    picture.paintEngine()->setSystemClip(QRegion(area));
    QPainter painter(&picture);
    painter.scale(scale, scale);
    TallBlockFill tallBlocks(picture, area);
    paintArea(painter, scene, Area{area.left() / scale, area.top() / scale, (area.right() + 1) / scale, (area.bottom() + 1) / scale},
              scale, options.tallBlockRowsCopied ? &tallBlocks : nullptr);
}

// Paints the scene at `scale` on `image` over `background`, band by band. The bands are
// painted side by side by those of Qt's pool threads that are idle, each taking the next
// band still to paint. A thread of the pool paints bands too; a thread outside it leaves
// them to the pool, waiting for a pool thread when none is idle: Qt's raster engine hands
// each large fill painted outside its pool to that pool in pieces and waits for them,
// which costs more than the fill itself and would wait for a busy pool all the same.
void paintBands(QImage& image, const Scene& scene, double scale, const QColor& background, PaintingOptions options)
{
    const Bands bands(image.height());
    uchar* const bits = image.bits();
    std::atomic<int> next = 0;
    const auto paintRest = [&] {
        for (int index = next++; index < bands.count(); index = next++) {
            const QRect band = bands.rect(index, image.width());
            QImage picture = pictureOn(bits, image);
            fillPixels(picture, band, background);
            paintPart(picture, scene, scale, band, options);
        }
    };
    QSemaphore helped;
    const auto help = [&] {
        paintRest();
        helped.release();
    };
    QThreadPool& pool = *QThreadPool::globalInstance();
    const bool inPool = pool.contains(QThread::currentThread());
    int helpers = 0;
    while (helpers < bands.count() - (inPool ? 1 : 0) && pool.tryStart(help)) {
        ++helpers;
    }
    if (inPool) {
        paintRest();
    } else if (helpers == 0) {
        pool.start(help);
        ++helpers;
    }
    helped.acquire(helpers);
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

QImage ScenePainter::image(const Scene& scene, double scale, std::optional<Color> background, PaintingOptions options)
{
    const std::optional<int> width = pixels(scene.size.width, scale);
    const std::optional<int> height = pixels(scene.size.height, scale);
    if (!(scale > 0) || !width || !height) {
        return {};
    }
    QImage image(*width, *height, QImage::Format_ARGB32_Premultiplied);
    paintBands(image, scene, scale, background ? qtColor(*background) : QColor(Qt::transparent), options);
    image.setDevicePixelRatio(scale);
    return image;
}

bool ScenePainter::repaint(QImage& picture, const Scene& shown, const Scene& next, std::optional<Color> background,
                           PaintingOptions options)
{
    const double scale = picture.devicePixelRatio();
    if (picture.isNull() || shown.size != next.size) {
        picture = image(next, scale, background, options);
        return true;
    }
    const std::optional<Rect> changed = SceneInk::changedArea(shown, next);
    if (!changed) {
        return false;
    }
    // The changed area grown to whole pixels.
    const QRect pixels = QRect(QPoint(static_cast<int>(std::floor(changed->x * scale)), static_cast<int>(std::floor(changed->y * scale))),
                               QPoint(static_cast<int>(std::ceil(changed->maxX() * scale)) - 1,
                                      static_cast<int>(std::ceil(changed->maxY() * scale)) - 1))
                             .intersected(picture.rect());
    if (pixels.isEmpty()) {
        return false;
    }
    // The changed pixels are painted again as a band of the whole picture is, the painter
    // kept to them, with every item that may reach them.
    QImage whole = pictureOn(picture.bits(), picture);
    fillPixels(whole, pixels, background ? qtColor(*background) : QColor(Qt::transparent));
    paintPart(whole, next, scale, pixels, options);
    return true;
}

} // namespace viewkit
