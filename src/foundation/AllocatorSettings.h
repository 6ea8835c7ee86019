#pragma once

// How the C library allocator treats freed memory, one policy per long-running program.
//
// The application keeps it: it builds and drops the same large structures again and again
// while a window is open (the design gallery's previews, repainted every minute, and their
// pictures at twice the scale). With the allocator's own moving thresholds, memory freed by
// one picture may go back to the system and fault in anew for the next, or not, depending
// on what the process did before; fixed thresholds keep it in the process. A safety net set
// once at start, under the code's own reuse of its buffers, not in place of it.
//
// The widget host hands it back: it idles between a widget's requests, a quarter of an hour
// apart at the soonest, and between its entries, minutes apart. Keeping what one of them
// freed saves nothing worth the memory held in between, so the host leaves the allocator's
// own thresholds (which hand back what is freed at the top of a heap) and gives back the
// free pages inside the heaps after each request.
namespace AllocatorSettings {

// Blocks below this size come from the heap, never from a mapping of their own: above
// the picture of the largest widget at twice the scale (704 × 344 × 4 × 4 bytes, 3.9 MB),
// which would otherwise be mapped and faulted in afresh for every preview.
inline constexpr int mappedFromBytes = 8 * 1024 * 1024;
// Free memory at the top of a heap is given back to the system only beyond this.
inline constexpr int keptFreeBytes = 16 * 1024 * 1024;

// Keeps freed memory: sets both thresholds. Call it first thing in main, before any
// thread starts; a program that calls it never calls handBackFreedMemory().
void keepFreedMemory();

// Hands freed memory back: gives the whole free pages of every heap back to the system
// now, for memory that a finished piece of work let go and that nothing will ask for
// again for a long while.
void handBackFreedMemory();

} // namespace AllocatorSettings
