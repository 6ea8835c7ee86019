#include "FixedTextMeasurer.h"
#include "GuiTest.h"
#include "Image.h"
#include "QtTextMeasurer.h"
#include "Render.h"
#include "ScenePainter.h"
#include "Shape.h"
#include "Stack.h"
#include "Text.h"
#include "TextShaper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace viewkit;

namespace {

using ScenePainterTest = GuiTest;

TEST_F(ScenePainterTest, paintsShapesTextAndClipsAtTwiceTheScale)
{
    const View view = ZStack(Alignment::topLeading(),
                             {Rectangle().fill(Color::rgb(1, 0, 0)).frame(10, 10).offset(5, 5),
                              Circle().fill(Color::rgb(0, 0, 1).opacityScaled(0.5)).frame(10, 10).offset(20, 5),
                              Text("Hg").font(Font::system(12, Font::Weight::bold)).foregroundStyle(Color::black()).offset(5, 20),
                              Rectangle().fill(Color::rgb(0, 1, 0)).frame(40, 40).offset(35, 0).frame(38, 40, Alignment::topLeading()).clipped()})
                          .frame(40, 40, Alignment::topLeading());
    const QImage image = ScenePainter::image(render(view, {40, 40}, FixedTextMeasurer()), 2, Color::white());
    ASSERT_EQ(image.size(), QSize(80, 80));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(255, 0, 0));           // inside the square (5...15 → 10...30)
    EXPECT_EQ(image.pixelColor(8, 8), QColor(255, 255, 255));         // outside it
    const QColor halfBlue = image.pixelColor(50, 20);                 // the circle's centre
    EXPECT_NEAR(halfBlue.blueF(), 1.0, 0.01);
    EXPECT_NEAR(halfBlue.redF(), 0.5, 0.02);
    EXPECT_EQ(image.pixelColor(41, 11), QColor(255, 255, 255));       // the circle's corner stays blank
    EXPECT_EQ(image.pixelColor(74, 10), QColor(0, 255, 0));           // green inside the clip (35...38)
    EXPECT_EQ(image.pixelColor(78, 10), QColor(255, 255, 255));       // clipped away beyond 38

    int inked = 0;
    for (int y = 40; y < 70; ++y) {
        for (int x = 10; x < 50; ++x) {
            inked += image.pixelColor(x, y).lightnessF() < 0.5 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 40) << "the text left no ink";
}

// Rows of a red bar and a black text beside it, one under the other: tall enough for an
// image of it to be painted in several bands.
struct BarsAndTexts {
    static constexpr double rowHeight = 24;
    Scene scene;
    std::vector<Rect> bars;
    std::vector<Rect> texts;

    explicit BarsAndTexts(int rows)
    {
        const QtTextMeasurer measurer;
        const Font font = Font::system(15, Font::Weight::semibold);
        for (int row = 0; row < rows; ++row) {
            const std::string text = "Row " + std::to_string(row) + " · Product catch-up";
            const double top = 4 + row * rowHeight;
            bars.push_back(Rect{4, top + 3, 4, 16});
            texts.push_back(Rect{14, top, measurer.width(text, font, 0), measurer.lineHeight(font)});
            scene.items.emplace_back(ShapeItem{ShapeOutline{ShapeOutline::Kind::rectangle, bars.back(), 0}, Color::rgb(1, 0, 0), {}, 0});
            scene.items.emplace_back(TextRun{text, font, Color::black(), 0, texts.back()});
        }
        scene.size = {240, 8 + rows * rowHeight};
    }
};

// The extent, in points, of the pixels of `image` (painted at `scale`) between the rows of
// points `top` and `bottom` that `ink` picks; empty when there are none.
template <class Ink>
Rect inkExtent(const QImage& image, double scale, double top, double bottom, Ink ink)
{
    int left = image.width(), right = -1, first = image.height(), last = -1;
    const int to = std::min(image.height(), static_cast<int>(std::floor(bottom * scale)));
    for (int y = static_cast<int>(std::floor(top * scale)); y < to; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (ink(image.pixelColor(x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                first = std::min(first, y), last = std::max(last, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    return {left / scale, first / scale, (right + 1 - left) / scale, (last + 1 - first) / scale};
}

bool red(const QColor& c) { return c.redF() > 0.75 && c.greenF() < 0.5; }
bool dark(const QColor& c) { return c.lightnessF() < 0.5 && std::abs(c.redF() - c.greenF()) < 0.2; }

// Text scales with the shapes around it at every scale, below 1 as above: each row's bar
// fills its frame, and each row's text lies in its frame as wide as measured.
TEST_F(ScenePainterTest, textScalesWithTheShapesAtEveryScale)
{
    const BarsAndTexts rows(8);
    for (const double scale : {0.5, 1.0, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        const QImage image = ScenePainter::image(rows.scene, scale, Color::white());
        ASSERT_EQ(image.size(), QSize(static_cast<int>(240 * scale), static_cast<int>(rows.scene.size.height * scale)));
        const double pixel = 1 / scale; // a pixel's size in points
        for (std::size_t row = 0; row < rows.texts.size(); ++row) {
            SCOPED_TRACE(row);
            const Rect frame = rows.texts[row];
            const Rect bar = inkExtent(image, scale, frame.y - 2, frame.y + BarsAndTexts::rowHeight - 2, red);
            EXPECT_NEAR(bar.x, rows.bars[row].x, pixel);
            EXPECT_NEAR(bar.y, rows.bars[row].y, pixel);
            EXPECT_NEAR(bar.height, rows.bars[row].height, 2 * pixel);
            // Glyphs sit a little inside the advance widths; capitals and descenders nearly
            // fill the line.
            const Rect text = inkExtent(image, scale, frame.y - 2, frame.y + BarsAndTexts::rowHeight - 2, dark);
            EXPECT_NEAR(text.x, frame.x, 1.5 + pixel);
            EXPECT_NEAR(text.maxX(), frame.maxX(), 1.5 + pixel);
            EXPECT_GE(text.y, frame.y - pixel);
            EXPECT_LE(text.y + text.height, frame.y + frame.height + pixel);
            EXPECT_GT(text.height, 0.6 * frame.height);
        }
    }
}

// A scale that is not a positive number, or that would make an image larger than a
// painter can paint, gives a null image rather than a conversion out of range.
TEST_F(ScenePainterTest, absurdScalesGiveANullImage)
{
    const BarsAndTexts rows(1);
    for (const double scale : {0.0, -1.0, -0.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), 1e12, 1e300}) {
        EXPECT_TRUE(ScenePainter::image(rows.scene, scale).isNull()) << scale;
    }
    Scene huge = rows.scene;
    huge.size = {1e200, std::numeric_limits<double>::quiet_NaN()};
    EXPECT_TRUE(ScenePainter::image(huge, 1).isNull());
    // A scale however small still paints a pixel.
    EXPECT_EQ(ScenePainter::image(rows.scene, 1e-300).size(), QSize(1, 1));
}

// Symbols paint inside their square, and the inner subpaths of a filled part are holes: the
// plus on the badge of "rectangle.badge.plus" shows what lies behind the badge.
TEST_F(ScenePainterTest, symbolsPaintInsideTheirSquareWithHolesCutIntoFilledParts)
{
    const auto painted = [](const std::string& name) {
        const View view = Image(name).font(Font::system(40)).foregroundStyle(Color::black()).frame(60, 60);
        return ScenePainter::image(render(view, {60, 60}, FixedTextMeasurer()), 1, Color::white());
    };
    // The symbol's square: (60 - 40) / 2 = 10 points in from every edge.
    const auto ink = [](const QImage& image, bool inside) {
        int count = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                count += (x < 8 || x > 51 || y < 8 || y > 51) != inside && image.pixelColor(x, y) != QColor(Qt::white);
        return count;
    };
    for (const char* name : {"checkmark.shield", "cursorarrow.click.2",
                             "lock.shield", "plus.rectangle.on.rectangle",
                             "rectangle.badge.plus", "rectangle.on.rectangle", "slider.horizontal.3"}) {
        const QImage image = painted(name);
        EXPECT_EQ(ink(image, false), 0) << name;
        EXPECT_GT(ink(image, true), 100) << name;
    }
    const QImage badge = painted("rectangle.badge.plus");
    // The badge's centre is at (40.4, 20.8), its plus 4.8 points long and 2.8 wide.
    EXPECT_EQ(badge.pixelColor(40, 14), QColor(Qt::black)); // the badge above its plus
    EXPECT_EQ(badge.pixelColor(37, 17), QColor(Qt::black)); // between two arms
    EXPECT_EQ(badge.pixelColor(40, 17), QColor(Qt::white)); // the upper arm
}

TEST_F(ScenePainterTest, measuresTextWithQtFontsThatGrowWithSizeAndWeight)
{
    const QtTextMeasurer measurer;
    const double regular = measurer.width("Week Agenda", Font::system(10), 0);
    EXPECT_GT(regular, 30);
    EXPECT_LT(regular, 90);
    EXPECT_GT(measurer.width("Week Agenda", Font::system(20), 0), 1.8 * regular);
    EXPECT_GE(measurer.width("Week Agenda", Font::system(10, Font::Weight::bold), 0), regular);
    EXPECT_NEAR(measurer.width("Week Agenda", Font::system(10), 1), regular + 11, 1.5);
    EXPECT_GE(measurer.lineHeight(Font::system(10)), 10);
}

TEST_F(ScenePainterTest, monospacedDigitsTakeEqualWidthsWhenMeasuredAndPainted)
{
    const QtTextMeasurer measurer;
    const Font font = Font::system(10, Font::Weight::medium).monospacedDigit();
    if (QtTextMeasurer::family() == QStringLiteral("Inter")) {
        // Inter's own digits are proportional: a one is narrower than a zero.
        EXPECT_LT(measurer.width("1111", Font::system(10, Font::Weight::medium), 0),
                  measurer.width("0000", Font::system(10, Font::Weight::medium), 0) - 1);
    }
    for (const double tracking : {0.0, 1.5}) {
        EXPECT_NEAR(measurer.width("11:11", font, tracking), measurer.width("00:00", font, tracking), 1e-9);
        EXPECT_NEAR(measurer.width("18:30", font, tracking), measurer.width("10:30", font, tracking), 1e-9);
        // Painted, the glyph after a digit starts at the same place whatever the digit.
        const auto secondGlyphX = [&](const std::string& text) {
            const TextShaper::Line line = TextShaper::shaped(text, font, tracking);
            return line.runs.front().positions().at(1).x();
        };
        EXPECT_NEAR(secondGlyphX("10"), secondGlyphX("00"), 0.01);
        EXPECT_NEAR(secondGlyphX("1:"), secondGlyphX("0:"), 0.01);
    }
}

TEST_F(ScenePainterTest, paintedGlyphsAreSpacedOutByTheTrackingTheMeasurerCounts)
{
    const QtTextMeasurer measurer;
    const Font font = Font::system(12, Font::Weight::bold);
    const auto lastGlyphX = [&](double tracking) {
        const TextShaper::Line line = TextShaper::shaped("TODAY", font, tracking);
        return line.runs.back().positions().back().x();
    };
    // Four glyphs come before the last one; each moves it by the tracking.
    EXPECT_NEAR(lastGlyphX(1.5) - lastGlyphX(0), 4 * 1.5, 0.01);
    EXPECT_NEAR(measurer.width("TODAY", font, 1.5) - measurer.width("TODAY", font, 0), 5 * 1.5, 1e-9);
}

} // namespace
