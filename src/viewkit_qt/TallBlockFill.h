#pragma once

#include "Scene.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRect>

#include <vector>

namespace viewkit {

// Fills tall rounded blocks on an image that a painter paints part of, cheaper than Qt
// fills them and with the same pixels: Qt paints a block above and below the run of rows
// that only its straight sides cross, and the first of those rows is copied to the others.
// It knows what the painter painted so far: which pixels still hold the background alone,
// the ink of each item painted, and the rows in which each clip it paints in lets the same
// columns through. The painter tells it of every item it paints, in order.
class TallBlockFill {
public:
    // `pixels` is the image painted on, in whose pixels `fresh` holds the background alone.
    TallBlockFill(QImage& pixels, const QRect& fresh);

    // A clip to a rectangle `frame` with corners of `radius` (in points; 0 for a plain
    // rectangle) begins, set with `transform`, a scale and a move to the image's pixels.
    void clipBegins(const Rect& frame, double radius, const QTransform& transform);
    // A clip that lets no rows through alike (a circle's) begins.
    void clipBeginsWithoutStraightRows();
    // The clip that began last ends.
    void clipEnds();
    // An item with this ink (in points) was painted.
    void painted(const Rect& ink);

    // Fills `outline`, a rounded rectangle's outline from FlatOutlines for `frame` with
    // corners of `radius`, with the painter's brush by copying rows, where a run of rows
    // that only its straight sides cross holds the background alone and every clip lets the
    // same columns through in each of them. False, having painted nothing, where that does
    // not pay.
    bool fill(QPainter& painter, const QPolygonF& outline, const Rect& frame, double radius);

private:
    QRect rowsToCopy(const Rect& frame, double radius, const QTransform& transform) const;
    QRect untouched(QRect rows, const QTransform& transform) const;

    QImage& pixels_;
    // In the image's pixels: where it holds the background and nothing painted yet.
    QRect fresh_;
    // In points: the ink of every item painted so far.
    std::vector<Rect> painted_;
    // In the image's rows: for each clip painted in, the rows that its straight sides cross
    // whole, in each of which it lets the same columns through alike.
    std::vector<QRect> clipRows_;
};

} // namespace viewkit
