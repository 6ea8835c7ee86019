#include "LayoutProbe.h"

#include "GeometryReader.h"
#include "Grid.h"
#include "Group.h"
#include "Image.h"
#include "Link.h"
#include "SceneJson.h"
#include "Spacer.h"
#include "Stack.h"
#include "Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace probe;

namespace {

TEST(BackgroundAndOverlay, takeThePrimarysSizeAndAlignInsideIt)
{
    const View badge = box(1, 20, 10)
                           .background(Circle().fill(mark(2)))
                           .overlay(box(3, 4, 4), Alignment::bottomTrailing());
    EXPECT_EQ(sizeOf(badge, {100.0, 100.0}), (Size{20, 10}));
    const Scene scene = draw(badge.frame(20, 10), {20, 10});
    ASSERT_EQ(scene.items.size(), 3u);
    // Behind first, the circle inscribed in the primary's frame; the overlay in front.
    EXPECT_EQ(std::get<ShapeItem>(scene.items[0]).outline, (ShapeOutline{ShapeOutline::Kind::circle, {5, 0, 10, 10}, 5}));
    EXPECT_EQ(frameOf(scene, 3), (Rect{16, 6, 4, 4}));
}

TEST(ShapeViews, fillWithTheForegroundStyleAndStrokeBordersInsideTheEdge)
{
    Environment dark;
    dark.colorScheme = ColorScheme::dark;
    const View shapes = ZStack({RoundedRectangle(4).strokeBorder(Style::primary().opacity(0.1), 1), Rectangle()})
                            .foregroundStyle(Style::secondary());
    const Scene scene = draw(shapes.frame(20, 10), {20, 10}, dark);
    const auto& border = std::get<ShapeItem>(scene.items[0]);
    EXPECT_EQ(border.outline, (ShapeOutline{ShapeOutline::Kind::roundedRectangle, {0.5, 0.5, 19, 9}, 3.5}));
    EXPECT_EQ(border.stroke, Color::gray(1, 0.1));
    EXPECT_FALSE(border.fill.has_value());
    EXPECT_EQ(std::get<ShapeItem>(scene.items[1]).fill, Color::gray(1, 0.55));
}

TEST(EnvironmentValues, flowDownUntilAViewChangesThem)
{
    struct LabelKey {
        using Value = std::string;
        static Value defaultValue() { return "default"; }
    };
    struct Reader {
        View body(const Environment& environment) const
        {
            const bool dark = environment.colorScheme == ColorScheme::dark;
            return Text(environment.value<LabelKey>() + (dark ? " dark" : " light"));
        }
    };
    const View column = VStack({View(Reader{}), View(Reader{}).environment<LabelKey>("set"),
                                View(Reader{}).environment(&Environment::colorScheme, ColorScheme::dark)});
    EXPECT_EQ(texts(draw(column, {300, 100})), (std::vector<std::string>{"default light", "set light", "default dark"}));
}

TEST(EnvironmentValues, primaryFollowsTheSchemeAndOpacitiesMultiply)
{
    const View text = Text("a").foregroundStyle(Style::primary().opacity(0.5)).opacity(0.5);
    Environment dark;
    dark.colorScheme = ColorScheme::dark;
    EXPECT_EQ(textRuns(draw(text, {20, 20}))[0].color, Color::gray(0, 0.25));
    EXPECT_EQ(textRuns(draw(text, {20, 20}, dark))[0].color, Color::gray(1, 0.25));
}

TEST(Grid, sharesTheWidthByFlexibleColumnsAndStacksRowsBySpacing)
{
    const GridItem column = GridItem::flexible(10, infinity, 10);
    std::vector<View> cells;
    for (int n = 1; n <= 3; ++n) {
        cells.push_back(box(n, 20, n == 2 ? 30 : 10).frame({.maxWidth = infinity}));
    }
    const View grid = LazyVGrid({.columns = {column, column}, .alignment = HorizontalAlignment::leading, .spacing = 8}, cells);
    EXPECT_EQ(sizeOf(grid, {210.0, std::nullopt}), (Size{210, 48}));
    const Scene scene = draw(grid.frame(210, 48), {210, 48});
    EXPECT_EQ(frameOf(scene, 1), (Rect{40, 10, 20, 10})); // centred in its 100 × 30 cell
    EXPECT_EQ(frameOf(scene, 2), (Rect{150, 0, 20, 30}));
    EXPECT_EQ(frameOf(scene, 3), (Rect{40, 38, 20, 10}));
}

TEST(Grid, keepsColumnsWithinTheirMinimum)
{
    const GridItem column = GridItem::flexible(40, infinity, 10);
    const View grid = LazyVGrid({.columns = {column, column, column}}, {box(1, 5, 5)});
    EXPECT_DOUBLE_EQ(sizeOf(grid, {60.0, std::nullopt}).width, 3 * 40 + 2 * 10);
}

TEST(GeometryReader, fillsTheOfferAndBuildsItsContentForThatSize)
{
    Size seen;
    const View reader = GeometryReader([&seen](Size size) {
        seen = size;
        return box(1, size.width / 2, 10);
    });
    EXPECT_EQ(sizeOf(reader, {}), (Size{10, 10}));
    const Scene scene = draw(VStack({.spacing = 0}, {box(2, 10, 20), reader}), {120, 100});
    EXPECT_EQ(seen, (Size{120, 80}));
    EXPECT_EQ(frameOf(scene, 1), (Rect{0, 20, 60, 10}));
}

TEST(SceneRegions, recordLinksTooltipsAccessibilityAndPrivacyAtTheirFrames)
{
    const View row = HStack({.spacing = 10},
                            {Link("velotide://refresh", box(1, 20, 20)).help("Refresh").accessibilityLabel("Refresh calendar"),
                             box(2, 30, 20).accessibilityElement(AccessibilityChildren::contain)})
                         .privacySensitive()
                         .widgetURL("velotide://open")
                         .containerBackground(Color::gray(0.9));
    const Scene scene = draw(row, {60, 20});
    ASSERT_EQ(scene.links.size(), 1u);
    EXPECT_EQ(scene.links[0].frame, (Rect{0, 0, 20, 20}));
    EXPECT_EQ(scene.links[0].url, "velotide://refresh");
    ASSERT_EQ(scene.tooltips.size(), 1u);
    EXPECT_EQ(scene.tooltips[0].text, "Refresh");
    ASSERT_EQ(scene.accessibility.size(), 2u);
    EXPECT_EQ(scene.accessibility[0].label, "Refresh calendar");
    EXPECT_EQ(scene.accessibility[1].kind, AccessibilityItem::Kind::container);
    EXPECT_EQ(scene.accessibility[1].frame, (Rect{30, 0, 30, 20}));
    EXPECT_TRUE(scene.privacySensitive());
    EXPECT_EQ(scene.widgetURL, "velotide://open");
    EXPECT_EQ(scene.containerBackground, Color::gray(0.9));
}

TEST(Clipping, onlyHappensWhenAskedAndKeepsRegionsInside)
{
    const View bar = Link("https://example.com/day", box(1, 10, 60)).offset(0, 30);
    const Scene unclipped = draw(bar.frame(20, 40, Alignment::topLeading()), {20, 40});
    EXPECT_EQ(unclipped.items.size(), 1u);

    const Scene clipped = draw(bar.frame(20, 40, Alignment::topLeading()).clipShape(RoundedRectangle(3)), {20, 40});
    ASSERT_EQ(clipped.items.size(), 3u);
    EXPECT_EQ(std::get<ClipBegin>(clipped.items[0]).outline,
              (ShapeOutline{ShapeOutline::Kind::roundedRectangle, {0, 0, 20, 40}, 3}));
    EXPECT_TRUE(std::holds_alternative<ClipEnd>(clipped.items[2]));
    // The link's region is what remains visible of the bar.
    EXPECT_EQ(clipped.links[0].frame, (Rect{0, 30, 10, 10}));
}

TEST(Symbols, areDrawnInTheForegroundStyleAtTheFontSize)
{
    const View symbol = Image("arrow.clockwise").font(Font::system(10, Font::Weight::semibold)).foregroundStyle(Color::systemBlue());
    EXPECT_EQ(sizeOf(symbol, {1.0, 1.0}), (Size{11.5, 12}));
    const Scene scene = draw(symbol, {11.5, 12});
    ASSERT_FALSE(scene.items.empty());
    for (const SceneItem& item : scene.items) {
        const auto& path = std::get<PathItem>(item);
        EXPECT_EQ(path.fill.value_or(path.stroke.value_or(Color::clear())), Color::systemBlue());
    }
    EXPECT_TRUE(draw(Image("no.such.symbol"), {20, 20}).items.empty());
}

TEST(SceneJson, writesItemsAndRegionsForReview)
{
    const View view = Link("velotide://open", Text("Hi").font(Font::system(10, Font::Weight::bold)))
                          .background(RoundedRectangle(4).fill(Color::white()))
                          .clipped();
    const nlohmann::json json = nlohmann::json::parse(sceneJson(draw(view, {12, 12})));
    EXPECT_EQ(json["size"], nlohmann::json::parse("[12, 12]"));
    EXPECT_EQ(json["items"][0]["type"], "clipBegin");
    EXPECT_EQ(json["items"][1]["shape"]["kind"], "roundedRectangle");
    EXPECT_EQ(json["items"][2]["text"], "Hi");
    EXPECT_EQ(json["items"][2]["font"]["weight"], "bold");
    EXPECT_EQ(json["links"][0]["url"], "velotide://open");
    EXPECT_EQ(json["privacySensitive"], false);
}

} // namespace
