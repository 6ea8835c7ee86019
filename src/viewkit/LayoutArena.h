#pragma once

#include <cstddef>

namespace viewkit {

// The memory of one layout's elements. A layout makes thousands of small elements and drops
// them all at its end; while an arena is open on a thread, the elements made on that thread
// are cut from its blocks one after another and their memory is not handed back one by one:
// the next layout on the thread reuses the blocks. Opened by render() and measure() around
// everything they make; an arena opened inside another leaves the outer one in charge.
// Every element made while an arena is open must be destroyed on its thread before the
// outermost arena closes: builds without NDEBUG count the elements alive and abort when
// one outlives its arena.
class LayoutArena {
public:
    LayoutArena();
    ~LayoutArena();
    LayoutArena(const LayoutArena&) = delete;
    LayoutArena& operator=(const LayoutArena&) = delete;

    // `size` bytes for an element, from the thread's open arena if there is one, else
    // from the heap; aligned for any element.
    static void* allocate(std::size_t size);
    // Gives back what allocate() gave: heap memory to the heap, an arena's to nobody.
    static void release(void* pointer) noexcept;
};

} // namespace viewkit
