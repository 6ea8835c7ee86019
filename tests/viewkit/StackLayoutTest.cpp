#include "LayoutProbe.h"

#include "Element.h"
#include "Group.h"
#include "Spacer.h"
#include "Stack.h"
#include "Text.h"
#include "ViewNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace probe;

namespace {

struct CrossCase {
    VerticalAlignment alignment;
    double smallBoxY;
};

class HStackCrossAlignment : public testing::TestWithParam<CrossCase> {};

TEST_P(HStackCrossAlignment, placesChildrenSpacingApartAndAlignsThemAcross)
{
    const View stack = HStack({.alignment = GetParam().alignment, .spacing = 5}, {box(1, 20, 10), box(2, 30, 40)});
    const Scene scene = draw(stack.frame(55, 40, Alignment::topLeading()), {55, 40});
    EXPECT_EQ(frameOf(scene, 1), (Rect{0, GetParam().smallBoxY, 20, 10}));
    EXPECT_EQ(frameOf(scene, 2), (Rect{25, 0, 30, 40}));
}

INSTANTIATE_TEST_SUITE_P(Alignments, HStackCrossAlignment,
                         testing::Values(CrossCase{VerticalAlignment::top, 0}, CrossCase{VerticalAlignment::center, 15},
                                         CrossCase{VerticalAlignment::bottom, 30}));

TEST(VStackLayout, alignsChildrenAcrossAndSizesToTheWidestChild)
{
    const struct {
        HorizontalAlignment alignment;
        double x;
    } cases[] = {{HorizontalAlignment::leading, 0}, {HorizontalAlignment::center, 20}, {HorizontalAlignment::trailing, 40}};
    for (const auto& c : cases) {
        const View stack = VStack({.alignment = c.alignment, .spacing = 2}, {box(1, 60, 10), box(2, 20, 10)});
        EXPECT_EQ(sizeOf(stack, {100.0, 100.0}), (Size{60, 22}));
        const Scene scene = draw(stack.frame(60, 22), {60, 22});
        EXPECT_EQ(frameOf(scene, 2), (Rect{c.x, 12, 20, 10}));
    }
}

TEST(StackChildren, absentChildrenTakeNoSpaceAndNoSpacing)
{
    const View stack = VStack({.spacing = 10}, {box(1, 10, 10), when(false, box(9, 10, 10)), EmptyView(), box(2, 10, 10)});
    EXPECT_EQ(sizeOf(stack, {}), (Size{10, 30}));
}

TEST(StackChildren, groupsAndListsContributeEachOfTheirViewsAsAChild)
{
    const std::vector<int> items{1, 2, 3};
    const View stack = HStack({.alignment = VerticalAlignment::top, .spacing = 4},
                              {ForEach(items, [](int n) { return n; }, [](int n) { return box(n, 10, 10); }),
                               Group({box(4, 10, 10), EmptyView()}).font(Font::system(20))});
    const Scene scene = draw(stack.frame(52, 10), {52, 10});
    for (int n = 1; n <= 4; ++n) {
        EXPECT_DOUBLE_EQ(frameOf(scene, n).x, 14.0 * (n - 1)) << n;
    }
}

TEST(StackSharing, theLeastFlexibleChildChoosesFirst)
{
    // The flexible rectangle comes first but is offered what the fixed box leaves.
    const View stack = HStack({.spacing = 0}, {Rectangle().fill(mark(1)), box(2, 50, 10)});
    const Scene scene = draw(stack, {200, 10});
    EXPECT_EQ(frameOf(scene, 1), (Rect{0, 0, 150, 10}));
    EXPECT_EQ(frameOf(scene, 2), (Rect{150, 0, 50, 10}));
}

TEST(StackSharing, textsShareByFlexibilitySoTheShortTextStaysWhole)
{
    const View stack = HStack({.alignment = VerticalAlignment::top, .spacing = 8}, {Text("aaaa bbbb cccc"), Text("dd")})
                           .font(Font::system(10));
    const Scene scene = draw(stack.frame(80, 40, Alignment::topLeading()), {80, 40});
    // "dd" (12 wide) is offered (80 - 8) / 2 and keeps one line; the long text gets 60.
    EXPECT_EQ(texts(scene), (std::vector<std::string>{"aaaa bbbb", "cccc", "dd"}));
    EXPECT_DOUBLE_EQ(textRuns(scene)[2].frame.x, 54 + 8);
}

TEST(StackSharing, spacersFillWhatIsLeftButNeverShrinkBelowTheirMinimum)
{
    const struct {
        double width;
        double minLength;
        double secondX;
    } cases[] = {{200, 30, 180}, {50, 30, 50}, {50, 0, 30}};
    for (const auto& c : cases) {
        const View stack = HStack({.spacing = 0}, {box(1, 20, 10), Spacer(c.minLength), box(2, 20, 10)});
        const Scene scene = draw(stack.frame(c.width, 10, Alignment::leading()), {c.width, 10});
        EXPECT_DOUBLE_EQ(frameOf(scene, 2).x, c.secondX) << c.width << " " << c.minLength;
    }
}

TEST(StackSharing, aTitleBesideASpacerKeepsItsWidthWhileThereIsRoom)
{
    // A header row: title, spacer, a 27-point control. "UP NEXT" at 10 points is 42 wide
    // with the fixed metrics; the spacer must not take half of the room from it.
    const struct {
        double width;
        std::string shown;
    } cases[] = {{100, "UP NEXT"}, {85, "UP NEXT"}, {60, "U…"}};
    for (const auto& c : cases) {
        const View row = HStack({.spacing = 7},
                                {Text("UP NEXT").font(Font::system(10)).lineLimit(1), Spacer(2), box(1, 27, 27)});
        const Scene scene = draw(row.frame(c.width, 27, Alignment::leading()), {c.width, 27});
        EXPECT_EQ(texts(scene), (std::vector<std::string>{c.shown})) << c.width;
        EXPECT_DOUBLE_EQ(frameOf(scene, 1).x, c.width - 27) << c.width;
    }
}

// A stack keeps how it shared its length out for the offer it was given last, which it is
// usually drawn at. Drawn at an offer it measured before others, it shares that one out.
TEST(StackSharing, isDrawnAsSharedForTheOfferItIsDrawnAtAfterMeasuringOthers)
{
    const View stack = HStack({.alignment = VerticalAlignment::top, .spacing = 8}, {Text("aaaa bbbb cccc"), Text("dd")})
                           .font(Font::system(10));
    const ProposedSize drawnAt{80.0, 40.0};
    const auto drawn = [&](const std::vector<ProposedSize>& measuredFirst) {
        const std::unique_ptr<Element> element = stack.node().resolve({Environment{}, &metrics(), std::nullopt});
        for (const ProposedSize& offer : measuredFirst) {
            element->sizeThatFits(offer);
        }
        const Size size = element->sizeThatFits(drawnAt);
        SceneBuilder builder({80, 40});
        element->render({0, 0, size.width, size.height}, drawnAt, builder);
        return textRuns(std::move(builder).finish());
    };
    const std::vector<TextRun> alone = drawn({});
    ASSERT_EQ(alone.size(), 3U); // "aaaa bbbb", "cccc", "dd"
    EXPECT_EQ(drawn({{300.0, 40.0}}), alone);
    EXPECT_EQ(drawn({{300.0, 40.0}, {0.0, 40.0}, {std::nullopt, 40.0}}), alone);
    EXPECT_EQ(drawn({drawnAt, {300.0, 40.0}}), alone);
}

TEST(StackSharing, aSpacerPushesTheFooterToTheBottomAndTakesNoWidth)
{
    const View stack = VStack({.alignment = HorizontalAlignment::leading, .spacing = 8},
                              {box(1, 30, 10), Spacer(0), box(2, 10, 10)});
    EXPECT_EQ(sizeOf(stack, {100.0, 100.0}), (Size{30, 100}));
    EXPECT_EQ(frameOf(draw(stack, {30, 100}), 2), (Rect{0, 90, 10, 10}));
}

TEST(StackSharing, aStackHugsItsChildrenAndIsCentredInTheSpace)
{
    const Scene scene = draw(VStack({box(1, 20, 10)}), {300, 100});
    EXPECT_EQ(frameOf(scene, 1), (Rect{140, 45, 20, 10}));
}

TEST(OverlayStack, alignsEveryChildInTheLargestExtent)
{
    const struct {
        Alignment alignment;
        Point small;
    } cases[] = {{Alignment::topLeading(), {0, 0}}, {Alignment::center(), {15, 10}}, {Alignment::bottomTrailing(), {30, 20}}};
    for (const auto& c : cases) {
        const View stack = ZStack(c.alignment, {box(1, 40, 30), box(2, 10, 10)});
        EXPECT_EQ(sizeOf(stack, {}), (Size{40, 30}));
        const Scene scene = draw(stack, {40, 30});
        EXPECT_EQ(frameOf(scene, 2).origin(), c.small);
    }
}

} // namespace
