// The memory of a layout's elements: cut from the open arena, never twice while in use,
// and used again by the next layout.
#include "Element.h"
#include "LayoutArena.h"
#include "LayoutProbe.h"

#include "Stack.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using namespace probe;

namespace {

// A piece of memory filled with one byte, to tell whether anything else wrote over it.
struct Filled {
    unsigned char* bytes;
    unsigned char value;
    static constexpr std::size_t size = 200;

    explicit Filled(unsigned char fill) : bytes(static_cast<unsigned char*>(LayoutArena::allocate(size))), value(fill)
    {
        std::memset(bytes, value, size);
    }
    bool intact() const
    {
        for (std::size_t i = 0; i < size; ++i) {
            if (bytes[i] != value) {
                return false;
            }
        }
        return true;
    }
};

TEST(LayoutArena, anArenaOpenedInsideAnotherCutsPastWhatTheOuterOneHolds)
{
    const LayoutArena outer;
    std::vector<Filled> pieces;
    for (unsigned char n = 1; n <= 100; ++n) {
        pieces.emplace_back(n);
    }
    {
        const LayoutArena inner; // a view measured inside a layout
        for (unsigned char n = 101; n <= 200; ++n) {
            pieces.emplace_back(n);
        }
    }
    for (unsigned char n = 201; n <= 250; ++n) {
        pieces.emplace_back(n);
    }
    for (const Filled& piece : pieces) {
        EXPECT_TRUE(piece.intact()) << int(piece.value);
    }
    for (const Filled& piece : pieces) {
        LayoutArena::release(piece.bytes);
    }
}

TEST(LayoutArena, theNextLayoutReusesTheMemoryAndMemoryFromTheHeapGoesBackToIt)
{
    void* first = nullptr;
    {
        const LayoutArena layout;
        first = LayoutArena::allocate(64);
        LayoutArena::release(first);
    }
    void* outside = LayoutArena::allocate(64); // no arena open: from the heap
    {
        const LayoutArena layout;
        void* again = LayoutArena::allocate(64);
        EXPECT_EQ(again, first);
        EXPECT_NE(outside, again);
        LayoutArena::release(again);
        LayoutArena::release(outside); // made before the arena opened, given back while it is open
    }
}

// An element kept beyond its layout would be cut again by the next one, and one released
// on another thread would be counted by the wrong arena: builds with assertions stop there.
TEST(LayoutArenaDeathTest, anElementKeptBeyondItsArenaOrReleasedOnAnotherThreadStopsTheProgram)
{
#ifdef NDEBUG
    GTEST_SKIP() << "the arena counts its elements in builds without NDEBUG only";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto keepBeyond = [](bool inner) {
        std::unique_ptr<Element> kept;
        const LayoutArena layout;
        if (inner) {
            const LayoutArena measuring; // an element made while a view is measured inside the layout
            kept = std::make_unique<EmptyElement>();
        } else {
            kept = std::make_unique<EmptyElement>();
        }
    };
    EXPECT_DEATH(keepBeyond(false), "element made in a layout's arena outlives it");
    EXPECT_DEATH(keepBeyond(true), "element made in a layout's arena outlives it");
    const auto releaseOnAnotherThread = [] {
        const LayoutArena layout;
        auto made = std::make_unique<EmptyElement>();
        std::thread([&made] { made.reset(); }).join();
    };
    EXPECT_DEATH(releaseOnAnotherThread(), "released on a thread whose arena did not make it");
    // An element released before the layout's end, or made outside any layout, is no fault.
    std::unique_ptr<Element> outside = std::make_unique<EmptyElement>();
    {
        const LayoutArena layout;
        auto inside = std::make_unique<EmptyElement>();
        inside.reset();
        outside.reset();
    }
#endif
}

TEST(LayoutArena, layoutsOneAfterAnotherDrawTheSame)
{
    const View view = VStack({Text("Quarterly planning review"), HStack({Text("10:30"), Text("Room 4")})}).padding(4);
    const Scene first = draw(view, {90, 80});
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(textRuns(draw(view, {90, 80})), textRuns(first)) << round;
    }
}

} // namespace
