#include "LayoutProbe.h"

#include "Link.h"
#include "Memoized.h"
#include "SceneJson.h"
#include "SceneMemo.h"
#include "Stack.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <memory>

using namespace probe;

namespace {

// A labelled, linked box that counts how often it is laid out (its body built).
struct CountedCard {
    std::shared_ptr<int> layouts;
    std::string label;

    View body(const Environment&) const
    {
        ++*layouts;
        return Link("https://example.com/" + label,
                    VStack({box(1, 30, 10), Text(label)}).help(label).accessibilityLabel(label));
    }
};

// The card memoized under `key`, framed and placed at `x` in a clipped space.
View placed(const View& card, const std::shared_ptr<SceneMemo>& memo, const std::string& key, double x)
{
    return ZStack(Alignment::topLeading(), {memoized(card, memo, key).frame(40, 30).offset(x, 5)}).clipped();
}

// The same scene: every item exactly, and every region as the JSON shows it.
void expectSameScene(const Scene& drawn, const Scene& expected)
{
    EXPECT_EQ(sceneJson(drawn), sceneJson(expected));
    EXPECT_TRUE(drawn.items == expected.items); // exactly, unrounded
}

TEST(SceneMemo, drawsAViewAgainFromMemoryOnlyInTheSameCircumstances)
{
    const auto layouts = std::make_shared<int>(0);
    const View card(CountedCard{layouts, "Design review"});
    const auto memo = std::make_shared<SceneMemo>();
    const Scene fresh = draw(placed(card, nullptr, "", 7), {100, 50});
    ASSERT_EQ(*layouts, 1);

    // The first drawing lays the card out; the same drawing again copies it.
    expectSameScene(draw(placed(card, memo, "card", 7), {100, 50}), fresh);
    expectSameScene(draw(placed(card, memo, "card", 7), {100, 50}), fresh);
    EXPECT_EQ(*layouts, 2);

    Environment dark;
    dark.colorScheme = ColorScheme::dark;
    struct Case {
        const char* why;
        std::string key;
        double x;
        Size size;
        Environment environment;
    } cases[] = {
        {"another key", "other card", 7, {100, 50}, {}},
        {"another place", "card", 9, {100, 50}, {}},
        {"another space around it", "card", 7, {45, 50}, {}},
        {"another colour scheme", "card", 7, {100, 50}, dark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        draw(placed(card, memo, "card", 7), {100, 50}); // the drawing a case must not take
        const int before = *layouts;
        expectSameScene(draw(placed(card, memo, c.key, c.x), c.size, c.environment),
                        draw(placed(card, nullptr, "", c.x), c.size, c.environment));
        EXPECT_EQ(*layouts, before + 2); // laid out for the memo, and afresh to compare
    }
}

TEST(SceneMemo, remembersAtMostItsCapacityForgettingTheLeastRecentlyUsedFirst)
{
    const auto layouts = std::make_shared<int>(0);
    const View card(CountedCard{layouts, "Standup"});
    const auto memo = std::make_shared<SceneMemo>(2);
    for (const char* key : {"a", "b", "a", "c"})
        draw(placed(card, memo, key, 0), {100, 50});
    EXPECT_EQ(memo->count(), 2u);
    EXPECT_EQ(*layouts, 3); // "a" the second time from memory; "c" took the place of "b"
    draw(placed(card, memo, "a", 0), {100, 50});
    draw(placed(card, memo, "c", 0), {100, 50});
    EXPECT_EQ(*layouts, 3); // both still remembered
    draw(placed(card, memo, "b", 0), {100, 50});
    EXPECT_EQ(*layouts, 4); // forgotten, laid out again
    EXPECT_EQ(memo->count(), 2u);
}

TEST(SceneMemo, remembersEveryOfferedSizeOfAViewButOnlyItsLastDrawing)
{
    const auto layouts = std::make_shared<int>(0);
    const View card(CountedCard{layouts, "Planning"});
    const auto memo = std::make_shared<SceneMemo>(1);
    const auto drawnIn = [&](const std::shared_ptr<SceneMemo>& m, double width) {
        return draw(memoized(card, m, "card").frame(width, 30), {100, 50});
    };
    expectSameScene(drawnIn(memo, 40), drawnIn(nullptr, 40));
    expectSameScene(drawnIn(memo, 60), drawnIn(nullptr, 60));
    EXPECT_EQ(memo->count(), 1u); // one view, whatever it is offered
    const int before = *layouts;
    expectSameScene(drawnIn(memo, 60), drawnIn(nullptr, 60)); // the last drawing: copied
    EXPECT_EQ(*layouts, before + 1);                           // laid out only afresh
    expectSameScene(drawnIn(memo, 40), drawnIn(nullptr, 40)); // an earlier one: laid out again
    EXPECT_EQ(*layouts, before + 3);
}

} // namespace
