#include "FixedTextMeasurer.h"
#include "GuiTest.h"
#include "Image.h"
#include "PaintedAtOnce.h"
#include "QtTextMeasurer.h"
#include "Render.h"
#include "SceneInk.h"
#include "ScenePainter.h"
#include "Shape.h"
#include "Stack.h"
#include "Text.h"
#include "TextShaper.h"

#include <QSemaphore>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// A week's worth of overlapping translucent blocks at fractional places, texts, a rounded
// clip around bars that reach past it, and a red now line with its dot at `nowY`.
Scene busyPicture(double nowY, const std::string& title = "Week Timeline")
{
    const QtTextMeasurer measurer;
    const Font font = Font::system(9, Font::Weight::medium);
    Scene scene;
    scene.size = {241.5, 133.25};
    const auto text = [&](const std::string& line, double x, double y) {
        scene.items.emplace_back(TextRun{line, font, Color::black().opacityScaled(0.8), 0,
                                         Rect{x, y, measurer.width(line, font, 0), measurer.lineHeight(font)}});
    };
    const auto rounded = [](Rect frame, double radius) { return ShapeOutline{ShapeOutline::Kind::roundedRectangle, frame, radius}; };
    text(title, 6.25, 3.5);
    for (int day = 0; day < 7; ++day) {
        const double x = 10.3 + day * 32.7;
        scene.items.emplace_back(ShapeItem{rounded({x, 20.6, 30.1, 60.7 + day * 3.3}, 3), Color::rgb(0.1 * day, 0.4, 0.8).opacityScaled(0.45), {}, 0});
        scene.items.emplace_back(ShapeItem{rounded({x + 9.5, 40.2 + day, 20.1, 30.3}, 4), Color::rgb(0.9, 0.3, 0.1 * day).opacityScaled(0.6), Color::black(), 0.5});
        text("Event " + std::to_string(day), x + 1.5, 22.1 + day * 2.5);
    }
    scene.items.emplace_back(ClipBegin{rounded({10.25, 100.4, 200.2, 30.6}, 3)});
    scene.items.emplace_back(ShapeItem{rounded({10.25, 100.4, 200.2, 30.6}, 3), Color::black().opacityScaled(0.04), {}, 0});
    scene.items.emplace_back(ShapeItem{rounded({5.1, 98.3, 60.7, 8.2}, 1.5), Color::rgb(0.2, 0.7, 0.4), {}, 0});
    scene.items.emplace_back(ClipEnd{});
    scene.items.emplace_back(ShapeItem{ShapeOutline{ShapeOutline::Kind::rectangle, {10.3, nowY, 32.7, 1}, 0}, Color::systemRed(), {}, 0});
    scene.items.emplace_back(ShapeItem{ShapeOutline{ShapeOutline::Kind::circle, {8.3, nowY - 1.5, 4, 4}, 0}, Color::systemRed(), {}, 0});
    text("Updated 10:30", 6.25, 120.5);
    return scene;
}

// The largest difference of a channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// A picture, painted in bands, has the pixels of the scene painted at once, at every scale
// a screen has, whole and fractional, over white and over nothing: texts, blocks outlined
// by thin lines, clips and a circle cross where the bands meet. Qt rounds a glyph's place,
// clips a thin line and blends it from the painter's coordinates and clip, so a band
// painted in coordinates of its own shows seams there.
TEST_F(ScenePainterTest, aPictureHasThePixelsOfTheScenePaintedAtOnce)
{
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        for (const std::optional<Color> background : {std::optional(Color::white()), std::optional<Color>()}) {
            SCOPED_TRACE(testing::Message() << scale << (background ? " on white" : " on nothing"));
            const Scene scene = busyPicture(45.3);
            const QImage whole = paintedAtOnce(scene, scale, background);
            EXPECT_EQ(largestDifference(ScenePainter::image(scene, scale, background), whole), 0);
            EXPECT_EQ(largestDifference(ScenePainter::image(scene, scale, background, PaintingOptions{.tallBlockRowsCopied = false}), whole), 0);
        }
    }
}

// A picture painted again only where the next scene differs gets exactly the pixels of a
// picture of the next scene painted whole, at every scale, whatever changed: the now line
// moving (also across where the picture's bands meet), an item added or gone, a block
// reaching over two bands, a clip, a text, the size; nothing is painted when nothing changed.
TEST_F(ScenePainterTest, repaintingWhereTheSceneChangedGivesThePixelsOfAWholePicture)
{
    const Scene shown = busyPicture(45.3);
    Scene withoutLine = shown;
    withoutLine.items.erase(withoutLine.items.end() - 3, withoutLine.items.end() - 1);
    Scene otherClip = shown;
    std::get<ClipBegin>(otherClip.items[otherClip.items.size() - 7]).outline.cornerRadius = 6;
    Scene otherBlock = shown;
    std::get<ShapeItem>(otherBlock.items[1]).fill = Color::rgb(0.2, 0.6, 0.3).opacityScaled(0.5);
    Scene larger = shown;
    larger.size.height += 20;
    const struct {
        const char* change;
        Scene next;
    } cases[] = {
        {"the now line moves down", busyPicture(47.9)},
        {"the now line moves a long way", busyPicture(90.2)},
        {"the now line goes", withoutLine},
        {"the now line comes", shown},
        {"a block over two bands", otherBlock},
        {"a clip's corners", otherClip},
        {"a text", busyPicture(45.3, "Day Timeline")},
        {"the size", larger},
    };
    for (const double scale : {1.0, 1.5, 2.0, 3.0}) {
        for (const std::optional<Color> background : {std::optional(Color::white()), std::optional<Color>()}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(testing::Message() << c.change << " at " << scale << (background ? " on white" : " on nothing"));
                const Scene& before = std::string(c.change) == "the now line comes" ? withoutLine : shown;
                QImage picture = ScenePainter::image(before, scale, background);
                EXPECT_TRUE(ScenePainter::repaint(picture, before, c.next, background));
                const QImage whole = ScenePainter::image(c.next, scale, background);
                ASSERT_EQ(picture.size(), whole.size());
                EXPECT_EQ(picture.devicePixelRatio(), scale);
                EXPECT_EQ(largestDifference(picture, whole), 0);
            }
            QImage picture = ScenePainter::image(shown, scale, background);
            const QImage before = picture;
            EXPECT_FALSE(ScenePainter::repaint(picture, shown, busyPicture(45.3), background));
            EXPECT_TRUE(picture == before);
        }
    }
}

// The scene painted at `scale` while Qt's global pool has `threads` threads, by a thread
// outside the pool, or by the last of them while every other one is busy.
QImage paintedWithPoolThreads(const Scene& scene, double scale, int threads, bool othersBusy)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int kept = pool.maxThreadCount();
    pool.setMaxThreadCount(threads);
    QImage image;
    if (!othersBusy) {
        image = ScenePainter::image(scene, scale, Color::white());
    } else {
        QSemaphore busy, free, painted;
        for (int other = 1; other < threads; ++other) {
            pool.start([&] {
                busy.release();
                free.acquire();
            });
        }
        busy.acquire(threads - 1);
        pool.start([&] {
            image = ScenePainter::image(scene, scale, Color::white());
            painted.release();
        });
        painted.acquire();
        free.release(threads - 1);
    }
    pool.waitForDone();
    pool.setMaxThreadCount(kept);
    return image;
}

// A picture has the same pixels however many of Qt's pool threads are idle to paint it:
// the blocks, circles and texts of a busy picture cross where its bands meet at every scale.
TEST_F(ScenePainterTest, aPictureHasTheSamePixelsWhateverThreadsPaintIt)
{
    const struct {
        const char* threads;
        int poolThreads;
        bool othersBusy;
    } cases[] = {
        {"one pool thread", 1, false},
        {"two pool threads", 2, false},
        {"three pool threads", 3, false},
        {"a pool thread while the three others are busy", 4, true},
        {"the only pool thread", 1, true},
    };
    for (const double scale : {1.0, 1.5, 2.0, 3.0}) {
        const Scene scene = busyPicture(45.3);
        const QImage idle = paintedWithPoolThreads(scene, scale, 4, false);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "painted by " << c.threads << " at " << scale);
            const QImage image = paintedWithPoolThreads(scene, scale, c.poolThreads, c.othersBusy);
            ASSERT_EQ(image.size(), idle.size());
            EXPECT_EQ(largestDifference(image, idle), 0);
        }
    }
}

// Painting only an area of a scene gives the pixels of the whole scene there: the items
// that reach it are all painted, also those after a clip that lies outside the area and
// is passed over with everything inside it, nested clips too.
TEST_F(ScenePainterTest, paintingAnAreaGivesThePixelsOfTheWholeSceneThere)
{
    Scene scene = busyPicture(45.3);
    const auto rounded = [](Rect frame, double radius) { return ShapeOutline{ShapeOutline::Kind::roundedRectangle, frame, radius}; };
    // A clip in a clip at the top left, then a block that reaches below it.
    const std::vector<SceneItem> top{
        ClipBegin{rounded({2, 2, 60, 30}, 4)},
        ShapeItem{rounded({0, 0, 80, 20}, 2), Color::rgb(0.1, 0.5, 0.9), {}, 0},
        ClipBegin{rounded({10, 10, 20, 20}, 10)},
        ShapeItem{rounded({0, 0, 80, 80}, 0), Color::rgb(0.9, 0.1, 0.1), {}, 0},
        ClipEnd{},
        ClipEnd{},
        ShapeItem{rounded({30.3, 10.2, 40.1, 110.7}, 5), Color::rgb(0.2, 0.8, 0.2).opacityScaled(0.7), {}, 0},
    };
    scene.items.insert(scene.items.begin(), top.begin(), top.end());
    const double scale = 2;
    // Both painted on one image each, with one transform, so that every edge rounds alike.
    const auto painted = [&](const std::optional<Rect>& area) {
        QImage image(static_cast<int>(std::ceil(scene.size.width * scale)), static_cast<int>(std::ceil(scene.size.height * scale)),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(scale, scale);
        area ? ScenePainter::paint(painter, scene, *area) : ScenePainter::paint(painter, scene);
        return image;
    };
    const QImage whole = painted(std::nullopt);
    for (const Rect area : {Rect{0, 60, 241.5, 20}, Rect{35, 40, 30, 60}, Rect{0, 0, 241.5, 133.25}, Rect{100, 0, 100, 30}}) {
        SCOPED_TRACE(testing::Message() << area.x << ", " << area.y << " " << area.width << " × " << area.height);
        const QRect pixels(static_cast<int>(area.x * scale), static_cast<int>(area.y * scale), static_cast<int>(area.width * scale),
                           static_cast<int>(area.height * scale));
        const QImage there = whole.copy(pixels);
        EXPECT_EQ(largestDifference(painted(area).copy(pixels), there), 0);
        QImage blank(there.size(), there.format());
        blank.fill(Qt::white);
        EXPECT_GT(largestDifference(there, blank), 100) << "the area shows nothing";
    }
}

// Rounded rectangles and circles of one size at many places fill exactly the pixels that Qt
// gives a rounded rectangle or an ellipse painted as such, at every scale: small and
// large, narrow, round ends, corners clamped to half the shorter side, translucent and
// overlapping. Among them are a week's day bars, two points high with corners of one
// point, and dots of two points: the halves of their corners have chords one point long,
// where Qt's measure of flatness changes, and whether Qt halves them again depends on
// where they lie.
TEST_F(ScenePainterTest, roundedRectanglesAndCirclesFillThePixelsOfQtsOwnShapes)
{
    Scene scene;
    scene.size = {400, 250};
    const struct {
        double width, height, radius;
    } sizes[] = {{88.1, 3.8, 1.5}, {90.1, 3.4, 3}, {4, 4, 2}, {160.5, 60, 8}, {20.3, 7.7, 12}, {0.7, 9.1, 0.2}, {14.429, 2, 1.5}};
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        for (int place = 0; place < 6; ++place) {
            const Rect frame{3.3 + place * 41.37, 2 + static_cast<double>(i) * 12.71 + place * 0.29, sizes[i].width, sizes[i].height};
            scene.items.emplace_back(ShapeItem{ShapeOutline{ShapeOutline::Kind::roundedRectangle, frame, sizes[i].radius},
                                               Color::rgb(0.1 * place, 0.5, 1 - 0.1 * static_cast<double>(i)).opacityScaled(0.8), {}, 0});
        }
    }
    // Circles (dots, rings' insides, avatars) and an ellipse, likewise.
    const double diameters[] = {2.0, 3.0, 5.5, 7.25, 13.0, 27.0, 29.0, 61.3};
    for (std::size_t i = 0; i < std::size(diameters); ++i) {
        const double diameter = diameters[i];
        for (int place = 0; place < 6; ++place) {
            const Rect frame{2.7 + place * 52.13, 108 + static_cast<double>(i) * 11.5 + place * 0.37, diameter,
                             place == 5 ? diameter / 2 : diameter};
            scene.items.emplace_back(ShapeItem{ShapeOutline{ShapeOutline::Kind::circle, frame, 0},
                                               Color::rgb(0.9, 0.1 * place, diameter / 70).opacityScaled(0.7), {}, 0});
        }
    }
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(largestDifference(ScenePainter::image(scene, scale, Color::white()), paintedAtOnce(scene, scale, Color::white())), 0);
    }
}

// Tall rounded blocks, of which a picture paints the rows between the corners once and
// copies them, have the pixels of the same picture painted without copying rows and of
// Qt's own painting, at every scale, whole and fractional, over white and over nothing,
// in every band of the picture and across where the bands meet: translucent and opaque,
// over and under other blocks, with ink amid them or across their tops and bottoms, in a
// clip of their own outline with a bar along its side, in clips smaller than they are (a
// rectangle with fractional sides, a rounded one, a circle) and reaching out of the
// picture; and a picture painted again where they came has the pixels of the whole picture.
TEST_F(ScenePainterTest, tallBlocksHaveThePixelsOfQtsOwnPainting)
{
    const auto rounded = [](Rect frame, double radius) { return ShapeOutline{ShapeOutline::Kind::roundedRectangle, frame, radius}; };
    const auto block = [&](Rect frame, double radius, Color fill) { return ShapeItem{rounded(frame, radius), fill, {}, 0}; };
    const Color tint = Color::rgb(0.1, 0.3, 0.8).opacityScaled(0.3);
    Scene scene;
    // The picture's bands meet about every 62 points, amid the blocks.
    scene.size = {400, 248};
    scene.items = {
        // Ink across the top of the first block and amid the second.
        block({20.2, 4.1, 60.3, 14.6}, 1.5, Color::rgb(0.9, 0.2, 0.1)),
        block({150.5, 60.3, 12.2, 9.9}, 2, Color::rgb(0.1, 0.6, 0.2)),
        block({10.3, 12.6, 120.7, 80.2}, 6, tint),
        block({110.1, 30.7, 100.4, 90.9}, 8, Color::black().opacityScaled(0.04)),
        // Under ink along its bottom.
        block({30.5, 150.2, 80.7, 30.1}, 1.5, Color::rgb(0.8, 0.7, 0.1)),
        block({20.6, 100.3, 110.9, 70.4}, 3, Color::rgb(0.5, 0.1, 0.6).opacityScaled(0.55)),
        // A day column: a clip of the block's own outline, the block and a bar along its side.
        ClipBegin{rounded({220.143, 10.5, 89.143, 184}, 3)},
        block({220.143, 10.5, 89.143, 184}, 3, Color::black().opacityScaled(0.04)),
        block({220.143, 60.167, 88.143, 5.75}, 1.5, Color::rgb(0.012, 0.608, 0.898)),
        ClipEnd{},
        // Clips smaller than their blocks, one in another.
        ClipBegin{ShapeOutline{ShapeOutline::Kind::rectangle, {315.3, 5.7, 80.35, 150.45}, 0}},
        ClipBegin{rounded({320.7, 20.2, 70.1, 120.3}, 12)},
        block({300.4, 0.5, 99.6, 200.2}, 5, tint),
        ClipEnd{},
        ClipEnd{},
        ClipBegin{ShapeOutline{ShapeOutline::Kind::circle, {140.2, 140.4, 70.3, 70.3}, 0}},
        block({130.1, 130.2, 90.5, 90.5}, 4, Color::rgb(0.2, 0.7, 0.4).opacityScaled(0.45)),
        ClipEnd{},
        // Out of the picture at its left, and opaque.
        block({-30.4, 200.3, 100.2, 45.1}, 7, tint),
        block({250.7, 200.1, 60.3, 40.6}, 2.5, Color::rgb(0.3, 0.3, 0.3)),
    };
    Scene without = scene;
    without.items.erase(without.items.begin() + 2, without.items.begin() + 4);
    const PaintingOptions rowsPainted{.tallBlockRowsCopied = false};
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        for (const std::optional<Color> background : {std::optional(Color::white()), std::optional<Color>()}) {
            SCOPED_TRACE(testing::Message() << scale << (background ? " on white" : " on nothing"));
            const QImage image = ScenePainter::image(scene, scale, background);
            EXPECT_EQ(largestDifference(image, ScenePainter::image(scene, scale, background, rowsPainted)), 0);
            EXPECT_EQ(largestDifference(image, paintedAtOnce(scene, scale, background)), 0);
            QImage repainted = ScenePainter::image(without, scale, background);
            ScenePainter::repaint(repainted, without, scene, background);
            EXPECT_EQ(largestDifference(repainted, image), 0) << "painted again where two blocks came";
            ScenePainter::repaint(repainted, scene, without, background, rowsPainted);
            EXPECT_EQ(largestDifference(repainted, ScenePainter::image(without, scale, background)), 0) << "painted again where two blocks went";
        }
    }
}

// The area to paint again lies around what changed: the old and the new now line, not the
// texts and blocks far from them; nothing when the scenes paint the same, even when their
// links differ; all of the scene when its size changed.
TEST_F(ScenePainterTest, theChangedAreaLiesAroundTheItemsThatDiffer)
{
    const Scene shown = busyPicture(45.3);
    Scene linked = busyPicture(45.3);
    linked.links.push_back(LinkRegion{{0, 0, 10, 10}, "https://example.com"});
    EXPECT_EQ(SceneInk::changedArea(shown, linked), std::nullopt);

    const auto moved = SceneInk::changedArea(shown, busyPicture(47.9));
    ASSERT_TRUE(moved);
    EXPECT_LE(moved->x, 8.3 - 1);
    EXPECT_GE(moved->maxX(), 10.3 + 32.7 + 1);
    EXPECT_LE(moved->y, 45.3 - 1.5 - 1);
    EXPECT_GE(moved->maxY(), 47.9 + 2.5 + 1);
    EXPECT_LT(moved->height, 10);
    EXPECT_LT(moved->width, 40);

    Scene larger = shown;
    larger.size = {300, 200};
    EXPECT_EQ(SceneInk::changedArea(shown, larger), (Rect{0, 0, 300, 200}));
}

} // namespace

