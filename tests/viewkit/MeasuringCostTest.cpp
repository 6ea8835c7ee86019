// What a layout measures: each element once per proposal, and narrow text in a number of
// measurements that grows with its length, not with its square.
#include "LayoutProbe.h"

#include "Element.h"
#include "SystemSymbol.h"
#include "TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace probe;

namespace {

class CountingElement final : public Element {
public:
    void render(const Rect&, const ProposedSize&, SceneBuilder&) override {}
    int measured = 0;

protected:
    Size measure(const ProposedSize& proposal) override
    {
        ++measured;
        return proposal.replacingUnspecified({1, 1});
    }
};

TEST(ElementAnswers, areRememberedForEveryProposalOfTheLayout)
{
    CountingElement element;
    for (int round = 0; round < 3; ++round) {
        for (int width = 0; width < 10; ++width) {
            EXPECT_EQ(element.sizeThatFits({double(width), std::nullopt}), (Size{double(width), 1}));
        }
    }
    EXPECT_EQ(element.measured, 10);
}

class CountingMeasurer final : public TextMeasurer {
public:
    double width(std::string_view text, const Font& font, double tracking) const override
    {
        ++calls;
        return metrics().width(text, font, tracking);
    }
    double lineHeight(const Font& font) const override { return metrics().lineHeight(font); }
    mutable int calls = 0;
};

struct NarrowCase {
    double width;
    std::size_t charactersPerLine;
};

class NarrowText : public testing::TestWithParam<NarrowCase> {};

// Font size 10: each character is 6 points wide.
TEST_P(NarrowText, breaksALongWordInMeasurementsLinearInItsLength)
{
    const std::string word(300, 'x');
    const CountingMeasurer measurer;
    const TextLines set = layoutText(word, {Font::system(10), 0, GetParam().width, std::nullopt}, measurer);
    const std::size_t perLine = GetParam().charactersPerLine;
    const auto filled = std::count_if(set.lines.begin(), set.lines.end(), [](const std::string& line) { return !line.empty(); });
    EXPECT_EQ(static_cast<std::size_t>(filled), (word.size() + perLine - 1) / perLine);
    EXPECT_EQ(set.lines.front(), std::string(perLine, 'x'));
    EXPECT_LE(measurer.calls, 4 * static_cast<int>(word.size()));
}

INSTANTIATE_TEST_SUITE_P(Widths, NarrowText,
                         testing::Values(NarrowCase{0, 1}, NarrowCase{5, 1}, NarrowCase{6, 1}, NarrowCase{13, 2},
                                         NarrowCase{60, 10}));

TEST(ArrowClockwise, isAnOpenCircleWithAnArrowheadClearOfItsStart)
{
    const std::optional<SystemSymbol> symbol = SystemSymbol::named("arrow.clockwise");
    ASSERT_TRUE(symbol);
    ASSERT_EQ(symbol->parts.size(), 2u);
    const auto bounds = [](const Path& path) {
        Rect box{1, 1, -1, -1};
        double right = 0;
        double bottom = 0;
        for (const Path::Element& element : path.elements()) {
            for (const Point& point : element.points) {
                if (element.kind == Path::Element::Kind::close) {
                    continue;
                }
                box.x = std::min(box.x, point.x);
                box.y = std::min(box.y, point.y);
                right = std::max(right, point.x);
                bottom = std::max(bottom, point.y);
            }
        }
        return Rect{box.x, box.y, right - box.x, bottom - box.y};
    };
    const SystemSymbol::Part& circle = symbol->parts[0];
    const SystemSymbol::Part& head = symbol->parts[1];
    EXPECT_FALSE(circle.filled);
    EXPECT_TRUE(head.filled);
    // The head is a quarter of the symbol long and about three strokes (0.1 each) tall.
    const Rect headBox = bounds(head.path);
    EXPECT_GE(headBox.width, 0.25);
    EXPECT_GE(headBox.height, 0.3);
    // The circle starts below the head's tip: a gap of about 60 degrees.
    const Point start = circle.path.elements().front().points[0];
    EXPECT_GT(start.y - (headBox.y + headBox.height), 0.0);
    EXPECT_GT(start.x, headBox.x + headBox.width);
}

} // namespace
