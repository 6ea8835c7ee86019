#include "LayoutArena.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace viewkit {

namespace {

// Every allocation starts with a header saying where it came from, one alignment unit long
// so that what follows it stays aligned.
constexpr std::size_t alignment = alignof(std::max_align_t);
struct alignas(alignment) Header {
    bool fromArena;
};
constexpr std::size_t blockSize = 32 * 1024;
// Blocks kept for the next layout beyond this many are handed back when a layout ends.
constexpr std::size_t keptBlocks = 32;

struct ThreadArena {
    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::size_t block = 0;  // the block being cut
    std::size_t offset = 0; // how much of it is cut
    int depth = 0;          // arenas open on the thread
#ifndef NDEBUG
    // Pieces cut and not yet released: none may be left when the outermost arena closes,
    // since the next layout cuts the same memory again.
    std::size_t live = 0;

    [[noreturn]] static void fail(const char* fault)
    {
        std::fprintf(stderr, "LayoutArena: %s\n", fault);
        std::abort();
    }
#endif

    void* cut(std::size_t bytes)
    {
        if (offset + bytes > blockSize) {
            ++block;
            offset = 0;
        }
        if (block == blocks.size()) {
            blocks.push_back(std::make_unique<std::byte[]>(blockSize));
        }
        std::byte* start = blocks[block].get() + offset;
        offset += bytes;
        return start;
    }
};

thread_local ThreadArena arena;

std::size_t rounded(std::size_t size)
{
    return (size + alignment - 1) / alignment * alignment;
}

} // namespace

LayoutArena::LayoutArena()
{
    if (arena.depth++ == 0) {
        arena.block = 0;
        arena.offset = 0;
    }
}

LayoutArena::~LayoutArena()
{
    if (--arena.depth > 0) {
        return;
    }
#ifndef NDEBUG
    if (arena.live > 0) {
        ThreadArena::fail("an element made in a layout's arena outlives it (the next layout cuts its memory again)");
    }
#endif
    if (arena.blocks.size() > keptBlocks) {
        arena.blocks.resize(keptBlocks);
    }
}

void* LayoutArena::allocate(std::size_t size)
{
    const std::size_t bytes = sizeof(Header) + rounded(size);
    const bool fromArena = arena.depth > 0 && bytes <= blockSize;
    void* memory = fromArena ? arena.cut(bytes) : ::operator new(bytes);
#ifndef NDEBUG
    arena.live += fromArena ? 1 : 0;
#endif
    Header* header = ::new (memory) Header{fromArena};
    return header + 1;
}

void LayoutArena::release(void* pointer) noexcept
{
    if (pointer == nullptr) {
        return;
    }
    Header* header = static_cast<Header*>(pointer) - 1;
    if (!header->fromArena) {
        ::operator delete(header);
        return;
    }
#ifndef NDEBUG
    if (arena.live == 0) {
        ThreadArena::fail("an element is released on a thread whose arena did not make it, or released twice");
    }
    --arena.live;
#endif
}

} // namespace viewkit
