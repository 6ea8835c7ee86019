#include "FixedTextMeasurer.h"
#include "GuiTest.h"
#include "QtTextMeasurer.h"
#include "Render.h"
#include "ScenePainter.h"
#include "Shape.h"
#include "Stack.h"
#include "Text.h"
#include "TextShaper.h"

#include <gtest/gtest.h>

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
