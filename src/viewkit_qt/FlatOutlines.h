#pragma once

#include <QPolygonF>

namespace viewkit {

// Outlines of rounded rectangles and ellipses already cut into straight lines, kept per
// size, corner radius and scale for the thread that asks, so that the many blocks and dots
// of one size in a busy agenda are cut once rather than in every picture and every band
// they reach.
//
// An outline is cut as Qt's raster engine cuts the curves of a rounded rectangle when it
// fills one at that scale (the same corner curves, halved until their control points lie
// within a quarter of a pixel of the chord), from the rectangle's top-left corner: moved to
// the rectangle's place, it fills the same pixels as the rounded rectangle itself. Qt cuts
// the curves at the shape's place, though, and where a part's flatness is too close to
// call (a quarter circle of a radius of one point: its halves' chords are one point long,
// where Qt measures flatness in another way), the last bits of its sums there decide: such
// a shape has no outline kept, and is left to Qt at its place.
namespace FlatOutlines {

// The outline of a `width` × `height` rectangle with corners of `radius` (from 0 to half
// the shorter side), for painting at `scale` (a painter's scale from its points to pixels);
// null where the cut depends on the rectangle's place.
const QPolygonF* roundedRectangle(double width, double height, double radius, double scale);

// The outline of an ellipse filling a `width` × `height` rectangle, for painting at
// `scale`, cut as Qt's raster engine cuts an ellipse the painter is asked to draw; null
// where the cut depends on the ellipse's place.
const QPolygonF* ellipse(double width, double height, double scale);

} // namespace FlatOutlines

} // namespace viewkit
