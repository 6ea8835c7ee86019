/*
 * Tests of WidgetPlacement::freePosition on fixed screens and taken rectangles: with no point
 * given it scans row by row from the top left, a gap from the screen's edges; with a point it
 * keeps near that point but clear of the widget there; and when nothing is free it falls back to
 * the least covered place on the screen. Each case checks both the exact position and that the new
 * rectangle covers none of the taken ones.
 */
#include <gtest/gtest.h>

#include "WidgetPlacement.h"

namespace {

using WidgetPlacement::freePosition;
using WidgetPlacement::gap;

// An 800 by 600 screen at the origin, with the large and small sizes of a widget as the host's
// tests place them.
const QRect screen(0, 0, 800, 600);
const QSize large(344, 344);
const QSize small(164, 164);

// QRect::intersects needs a shared pixel, so a widget that only touches a taken rectangle's edge
// still counts as covering none.
bool coversNone(const QRect& widget, const std::vector<QRect>& taken)
{
    for (const QRect& r : taken)
        if (r.intersects(widget))
            return false;
    return true;
}

TEST(WidgetPlacement, FirstFreePlaceRowByRowFromTheTopLeft)
{
    struct Case {
        const char* what;
        QRect screen;
        std::vector<QRect> taken;
        QSize size;
        QPoint expected;
    };
    // In the gap case the two small widgets are two slots apart, so exactly one small slot with a
    // gap on each side is left between them, and the scan must find it before moving past the
    // second widget.
    const Case cases[] = {
        {"an empty desktop", screen, {}, large, {gap, gap}},
        {"beside the first widget", screen, {QRect({gap, gap}, large)}, large, {gap + 344 + gap, gap}},
        {"below when the row is full", screen, {QRect({gap, gap}, large), QRect({376, gap}, large)}, small,
         {gap, gap + 344 + gap}},
        {"in a gap between widgets", screen, {QRect({gap, gap}, small), QRect({gap + 2 * (164 + gap), gap}, small)},
         small, {gap + 164 + gap, gap}},
        {"a screen that does not start at 0, 0", QRect(1920, 30, 1280, 994), {}, small, {1920 + gap, 30 + gap}},
    };
    for (const auto& c : cases) {
        // Each case also checks that the result covers no taken rectangle, beyond matching the
        // expected point.
        const QPoint p = freePosition(c.screen, c.taken, c.size);
        EXPECT_EQ(p, c.expected) << c.what;
        EXPECT_TRUE(coversNone(QRect(p, c.size), c.taken)) << c.what;
    }
}

TEST(WidgetPlacement, NearAClickButNotOnTheWidgetClicked)
{
    const std::vector<QRect> taken{QRect({gap, gap}, large)};
    // The click lies inside the large widget placed at gap, gap, so the click point itself cannot
    // be used.
    const QPoint click(100, 100); // on the widget
    const QPoint p = freePosition(screen, taken, large, click);
    // Widening the result by a gap on every side checks that it keeps a gap clear of the clicked
    // widget, not just that it avoids overlapping it.
    EXPECT_TRUE(coversNone(QRect(p, large).adjusted(-gap, -gap, gap, gap), taken)) << p.x() << "," << p.y();
    EXPECT_TRUE(screen.contains(QRect(p, large)));
    EXPECT_LE((p - click).manhattanLength(), 276) << "the nearest free place is 276 pixels away";

    // A free click point is taken as it is.
    EXPECT_EQ(freePosition(screen, taken, small, QPoint(500, 300)), QPoint(500, 300));
    // One by the screen's edge moves onto the screen, a gap from its edges.
    EXPECT_EQ(freePosition(screen, {}, small, QPoint(790, 590)), QPoint(800 - gap - 164, 600 - gap - 164));
}

TEST(WidgetPlacement, AFullScreenTakesTheLeastCoveredPlaceOnTheScreen)
{
    // Four large widgets fill the screen but for a strip on the right.
    const std::vector<QRect> taken{QRect(0, 0, 360, 300), QRect(360, 0, 360, 300), QRect(0, 300, 360, 300),
                                   QRect(360, 300, 360, 300)};
    const QPoint p = freePosition(screen, taken, large);
    const QRect placed(p, large);
    EXPECT_TRUE(screen.contains(placed));
    // Flush with the screen's right edge is where the placed widget covers the taken rectangles
    // least, as it takes in the whole free strip.
    EXPECT_EQ(placed.right(), screen.right()) << "the strip on the right covers least";

    // A widget larger than the screen starts at its top left.
    EXPECT_EQ(freePosition(QRect(0, 0, 300, 200), {}, large), QPoint(0, 0));
}

} // namespace
