#include "LayoutProbe.h"

#include "Spacer.h"
#include "Stack.h"
#include "Text.h"

#include <gtest/gtest.h>

using namespace probe;

namespace {

TEST(FixedFrame, placesItsChildAtItsAlignment)
{
    const struct {
        Alignment alignment;
        Point origin;
    } cases[] = {{Alignment::topLeading(), {0, 0}},  {Alignment::center(), {15, 10}},  {Alignment::bottomTrailing(), {30, 20}},
                 {Alignment::leading(), {0, 10}},    {Alignment::top(), {15, 0}}};
    for (const auto& c : cases) {
        const Scene scene = draw(box(1, 10, 10).frame(40, 30, c.alignment), {40, 30});
        EXPECT_EQ(frameOf(scene, 1).origin(), c.origin);
    }
}

TEST(FixedFrame, neverShrinksAndOverflowsByItsAlignmentWithoutClipping)
{
    const View inner = box(1, 50, 50).frame(20, 20);
    EXPECT_EQ(sizeOf(inner, {10.0, 10.0}), (Size{20, 20}));
    // The 50-point box overflows its 20-point frame equally on both sides.
    const Scene centred = draw(inner.frame(20, 20, Alignment::topLeading()), {20, 20});
    EXPECT_EQ(frameOf(centred, 1), (Rect{-15, -15, 50, 50}));
    const Scene leading = draw(box(1, 50, 50).frame(20, 20, Alignment::topLeading()).frame(20, 20), {20, 20});
    EXPECT_EQ(frameOf(leading, 1), (Rect{0, 0, 50, 50}));
    EXPECT_EQ(leading.items.size(), 1u);
}

TEST(FixedFrame, anUnsetSideTakesTheChildsSize)
{
    const View framed = Text("abcd").font(Font::system(10)).frame({.width = 25});
    EXPECT_EQ(sizeOf(framed, {}), (Size{25, 12}));
}

struct FlexCase {
    const char* name;
    FlexibleFrame frame;
    ProposedSize proposal;
    Size expected;
};

class FlexibleFrameSize : public testing::TestWithParam<FlexCase> {};

TEST_P(FlexibleFrameSize, clampsTheOfferOrHugsTheChild)
{
    // The child is a 24 × 12 text.
    const View framed = Text("abcd").font(Font::system(10)).frame(GetParam().frame);
    EXPECT_EQ(sizeOf(framed, GetParam().proposal), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, FlexibleFrameSize,
    testing::Values(FlexCase{"max infinity fills the offer", {.maxWidth = infinity}, {300.0, 100.0}, {300, 12}},
                    FlexCase{"max infinity offered nothing is ideal", {.maxWidth = infinity}, {}, {24, 12}},
                    FlexCase{"min raises a small offer", {.minWidth = 100}, {50.0, 100.0}, {100, 12}},
                    FlexCase{"min alone hugs the child", {.minWidth = 100}, {300.0, 100.0}, {100, 12}},
                    FlexCase{"min and max clamp a large offer", {.minWidth = 50, .maxWidth = 200}, {300.0, 10.0}, {200, 12}},
                    FlexCase{"min and max clamp a small offer", {.minWidth = 50, .maxWidth = 200}, {10.0, 10.0}, {50, 12}},
                    FlexCase{"ideal answers an empty offer", {.idealWidth = 80, .maxWidth = infinity}, {}, {80, 12}},
                    FlexCase{"both axes unbounded", {.maxWidth = infinity, .maxHeight = infinity}, {70.0, 90.0}, {70, 90}},
                    FlexCase{"min height", {.minHeight = 12.5}, {70.0, 5.0}, {24, 12.5}}));

TEST(FlexibleFrame, alignsItsChildInsideTheFilledSpace)
{
    const View row = VStack({box(1, 10, 10).frame({.maxWidth = infinity, .alignment = Alignment::trailing()}),
                             box(2, 10, 10).frame({.maxWidth = infinity, .alignment = Alignment::leading()})});
    const Scene scene = draw(row, {200, 28});
    EXPECT_EQ(frameOf(scene, 1), (Rect{190, 0, 10, 10}));
    EXPECT_EQ(frameOf(scene, 2), (Rect{0, 18, 10, 10}));
}

TEST(Padding, insetsTheOfferAndGrowsTheSizeOnTheChosenEdges)
{
    const struct {
        Edges edges;
        Size size;
        Point origin;
    } cases[] = {{Edges::all, {20, 20}, {5, 5}},
                 {Edges::horizontal, {20, 10}, {5, 0}},
                 {Edges::top | Edges::leading, {15, 15}, {5, 5}},
                 {Edges::bottom, {10, 15}, {0, 0}}};
    for (const auto& c : cases) {
        const View padded = box(1, 10, 10).padding(c.edges, 5);
        EXPECT_EQ(sizeOf(padded, {}), c.size);
        EXPECT_EQ(frameOf(draw(padded, c.size), 1).origin(), c.origin);
    }
    // A flexible child is offered the space inside the padding.
    EXPECT_EQ(frameOf(draw(Rectangle().fill(mark(2)).padding(Edges::horizontal, 3), {40, 10}), 2), (Rect{3, 0, 34, 10}));
}

TEST(Offset, movesTheDrawingButNotTheLayout)
{
    const View row = HStack({.spacing = 4}, {box(1, 10, 10).offset(7, -3), box(2, 10, 10)});
    EXPECT_EQ(sizeOf(row, {}), (Size{24, 10}));
    const Scene scene = draw(row, {24, 10});
    EXPECT_EQ(frameOf(scene, 1), (Rect{7, -3, 10, 10}));
    EXPECT_EQ(frameOf(scene, 2), (Rect{14, 0, 10, 10}));
}

TEST(FixedSize, takesTheIdealLengthOnTheFixedAxisOnly)
{
    const View text = Text("one two three").font(Font::system(10));
    EXPECT_EQ(sizeOf(text.fixedSize(true, false), {30.0, 100.0}), (Size{78, 12}));
    EXPECT_EQ(sizeOf(text.fixedSize(false, true), {48.0, 5.0}), (Size{42, 24}));
}

TEST(FixedSize, placesItsChildAtTheFixedLengthSoFillingSiblingsTakeIt)
{
    // A bar beside a two-line text, the row fixed to its ideal height: the bar spans the text.
    const View row = HStack({.alignment = VerticalAlignment::top, .spacing = 0},
                            {Rectangle().fill(mark(1)).frame({.width = 4}),
                             Text("one two three").font(Font::system(10))})
                         .fixedSize(false, true);
    const Scene scene = draw(VStack({row, Spacer(0)}), {52, 100});
    EXPECT_EQ(frameOf(scene, 1).height, 24);
}

} // namespace
