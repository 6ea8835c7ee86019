#include "TallBlockFill.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace viewkit {

namespace {

// The fewest rows worth copying: below them Qt's own painting costs less.
constexpr int fewestCopiedRows = 8;

// A margin, in pixels, by which an edge may move when Qt rounds it to its fixed-point grid.
constexpr double edgeRounding = 1.0 / 32;

// The pixels, in whole columns and rows, of a `frame` with corners of `radius` (in points)
// mapped to pixels by `transform` (a scale and a move): all the columns it reaches and the
// rows that only its straight left and right sides cross, each from top to bottom, which
// the shape covers alike. Empty where no row is crossed so.
QRect straightRows(const Rect& frame, double radius, const QTransform& transform)
{
    const double left = transform.m11() * (0 + frame.x) + transform.dx();
    const double right = transform.m11() * (frame.width + frame.x) + transform.dx();
    const double top = transform.m22() * (radius + frame.y) + transform.dy();
    const double bottom = transform.m22() * ((frame.height - radius) + frame.y) + transform.dy();
    const int firstRow = static_cast<int>(std::ceil(top + edgeRounding));
    const int endRow = static_cast<int>(std::floor(bottom - edgeRounding));
    const int firstColumn = static_cast<int>(std::floor(left - edgeRounding));
    const int endColumn = static_cast<int>(std::ceil(right + edgeRounding));
    if (!(endRow > firstRow && endColumn > firstColumn)) {
        return {};
    }
    return {QPoint(firstColumn, firstRow), QPoint(endColumn - 1, endRow - 1)};
}

// The places in a rounded rectangle's outline from FlatOutlines of the corners that end
// its straight sides: the top of the right side and the bottom of the left side. None
// where the outline is not laid out so.
struct StraightSides {
    qsizetype rightTop = -1;
    qsizetype leftBottom = -1;

    StraightSides(const QPolygonF& outline, const Rect& frame, double radius)
    {
        const qsizetype right = outline.indexOf(QPointF(frame.width, radius));
        const qsizetype left = outline.indexOf(QPointF(0, frame.height - radius));
        if (right > 0 && left > right + 1 && outline.value(right + 1) == QPointF(frame.width, frame.height - radius) &&
            outline.value(left + 1) == QPointF(0, radius)) {
            rightTop = right;
            leftBottom = left;
        }
    }
    bool found() const { return rightTop >= 0; }
};

// Fills the parts of `outline` (of `frame`, mapped to pixels by `transform`) above the
// cut at row `cutAbove` and below the cut at row `cutBelow`: the outline cut along the
// rows' edges, which leaves every row's pixels as the whole outline gives them, since Qt
// covers each row by what lies in it.
void fillEnds(QPainter& painter, const QPolygonF& outline, const StraightSides& sides, const Rect& frame, const QTransform& transform,
              double cutAbove, double cutBelow)
{
    const auto pixel = [&](QPointF point) {
        return QPointF(transform.m11() * (point.x() + frame.x) + transform.dx(), transform.m22() * (point.y() + frame.y) + transform.dy());
    };
    const double left = pixel(outline[sides.leftBottom]).x();
    const double right = pixel(outline[sides.rightTop]).x();
    thread_local QPolygonF part;
    // Above: the top left corner, the top side and the top right corner, down to the cut.
    part.clear();
    for (qsizetype i = sides.leftBottom + 1; i < outline.size(); ++i) {
        part.append(pixel(outline[i]));
    }
    for (qsizetype i = 0; i <= sides.rightTop; ++i) {
        part.append(pixel(outline[i]));
    }
    part.append({right, cutAbove});
    part.append({left, cutAbove});
    painter.setWorldTransform(QTransform());
    painter.drawPolygon(part);
    // Below: from the cut down round the bottom corners and back.
    part.clear();
    part.append({right, cutBelow});
    for (qsizetype i = sides.rightTop + 1; i <= sides.leftBottom; ++i) {
        part.append(pixel(outline[i]));
    }
    part.append({left, cutBelow});
    painter.drawPolygon(part);
    painter.setWorldTransform(transform);
}

// Copies the pixels of the first row of `rows` in `pixels` to the others.
void copyFirstRow(QImage& pixels, const QRect& rows)
{
    const auto bytes = static_cast<std::size_t>(rows.width()) * sizeof(quint32);
    const qsizetype offset = static_cast<qsizetype>(rows.left()) * static_cast<qsizetype>(sizeof(quint32));
    const uchar* const first = pixels.constScanLine(rows.top()) + offset;
    for (int row = rows.top() + 1; row <= rows.bottom(); ++row) {
        std::memcpy(pixels.scanLine(row) + offset, first, bytes);
    }
}

} // namespace

TallBlockFill::TallBlockFill(QImage& pixels, const QRect& fresh) : pixels_(pixels), fresh_(fresh) {}

void TallBlockFill::clipBegins(const Rect& frame, double radius, const QTransform& transform)
{
    clipRows_.push_back(transform.type() > QTransform::TxScale ? QRect() : straightRows(frame, radius, transform));
}

void TallBlockFill::clipBeginsWithoutStraightRows()
{
    clipRows_.emplace_back();
}

void TallBlockFill::clipEnds()
{
    if (!clipRows_.empty()) {
        clipRows_.pop_back();
    }
}

void TallBlockFill::painted(const Rect& ink)
{
    painted_.push_back(ink);
}

bool TallBlockFill::fill(QPainter& painter, const QPolygonF& outline, const Rect& frame, double radius)
{
    const QTransform transform = painter.worldTransform();
    if (transform.type() > QTransform::TxScale) {
        return false;
    }
    const QRect rows = rowsToCopy(frame, radius, transform);
    if (rows.height() < fewestCopiedRows) {
        return false;
    }
    const StraightSides sides(outline, frame, radius);
    if (!sides.found()) {
        return false;
    }
    fillEnds(painter, outline, sides, frame, transform, rows.top() + 1, rows.bottom() + 1);
    copyFirstRow(pixels_, rows);
    return true;
}

// The rows of a `frame` with corners of `radius` whose pixels may be copied: those that
// only its straight sides cross, in the fresh pixels, in the rows where every clip lets
// the same columns through, and under no ink painted before; every column it reaches must
// hold the background in them. Empty where there are none.
QRect TallBlockFill::rowsToCopy(const Rect& frame, double radius, const QTransform& transform) const
{
    QRect rows = straightRows(frame, radius, transform);
    rows.setTop(std::max(rows.top(), fresh_.top()));
    rows.setBottom(std::min(rows.bottom(), fresh_.bottom()));
    for (const QRect& clip : clipRows_) {
        rows.setTop(std::max(rows.top(), clip.top()));
        rows.setBottom(std::min(rows.bottom(), clip.bottom()));
    }
    rows.setLeft(std::max(rows.left(), 0));
    rows.setRight(std::min(rows.right(), pixels_.width() - 1));
    if (rows.isEmpty() || rows.left() < fresh_.left() || rows.right() > fresh_.right()) {
        return {};
    }
    return untouched(rows, transform);
}

// The rows of `rows` under which nothing painted so far can have reached: what lies under
// ink is cut off at the top or the bottom; none when ink lies amid them.
QRect TallBlockFill::untouched(QRect rows, const QTransform& transform) const
{
    for (const Rect& ink : painted_) {
        const double left = transform.m11() * ink.x + transform.dx();
        const double right = transform.m11() * ink.maxX() + transform.dx();
        const double top = transform.m22() * ink.y + transform.dy();
        const double bottom = transform.m22() * ink.maxY() + transform.dy();
        if (!(left < rows.right() + 1 && right > rows.left() && top < rows.bottom() + 1 && bottom > rows.top())) {
            continue;
        }
        if (top <= rows.top()) {
            rows.setTop(static_cast<int>(std::ceil(bottom)));
        } else if (bottom >= rows.bottom() + 1) {
            rows.setBottom(static_cast<int>(std::floor(top)) - 1);
        } else {
            return {};
        }
        if (rows.isEmpty()) {
            return {};
        }
    }
    return rows;
}

} // namespace viewkit
