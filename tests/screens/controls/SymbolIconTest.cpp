// Symbols drawn alone (the symbols of Qt controls, the tray icon) are measured with fixed
// metrics instead of a font's: a symbol is paths, centred in its square whatever the
// height of its line, so that the drawing is the one that the system font's metrics give.
#include <gtest/gtest.h>

#include "FixedTextMeasurer.h"
#include "Image.h"
#include "QtTextMeasurer.h"
#include "Render.h"
#include "SceneJson.h"
#include "SymbolIcon.h"

TEST(SymbolIcon, ALoneSymbolIsDrawnAlikeWhateverTheHeightOfItsLine)
{
    const viewkit::FixedTextMeasurer fixed;
    const viewkit::QtTextMeasurer system;
    for (const char* name : {"arrow.clockwise", "calendar", "checkmark.circle.fill", "clock", "exclamationmark.circle",
                             "person.crop.circle", "plus", "slider.horizontal.3"}) {
        for (const double points : {11.0, 13.0, 17.5, 39.0, 51.2}) {
            for (const auto weight : {viewkit::Font::Weight::regular, viewkit::Font::Weight::semibold}) {
                const viewkit::View symbol = viewkit::Image(name).font(viewkit::Font::system(points, weight));
                // As a control's symbol (alone in a square as wide as its font is large)
                // and as the tray icon (framed in a square a fourth larger than its font).
                const double framed = points / 0.8;
                for (const auto& [drawing, side] : {std::pair{symbol, points}, std::pair{symbol.frame(framed, framed), framed}}) {
                    SCOPED_TRACE(std::string(name) + " at " + std::to_string(points) + " in " + std::to_string(side));
                    EXPECT_EQ(viewkit::sceneJson(viewkit::render(drawing, {side, side}, fixed)),
                              viewkit::sceneJson(viewkit::render(drawing, {side, side}, system)));
                }
            }
        }
    }
}

TEST(SymbolIcon, ASymbolIsDrawnAtOneAndTwoTimesAndAnUnknownNameGivesNone)
{
    const QIcon icon = SymbolIcon::icon(QStringLiteral("calendar"), 13, Qt::black);
    EXPECT_EQ(icon.availableSizes().size(), 2);
    EXPECT_EQ(SymbolIcon::pixmap(QStringLiteral("calendar"), 13, Qt::black, false, 2).size(), QSize(26, 26));
    EXPECT_TRUE(SymbolIcon::pixmap(QStringLiteral("no.such.symbol"), 13, Qt::black).isNull());
}
