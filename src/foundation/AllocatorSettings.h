#pragma once

// The C library allocator's thresholds for the long-running programs (the application and
// the widget host). They build and drop the same large structures again and again (the
// decoded agenda of each widget request, the views and pictures of each entry); with the
// allocator's own moving thresholds, memory freed at the end of one request may go back
// to the system and fault in anew for the next, or not, depending on what the process did
// before. Fixed thresholds keep such memory in the process. A safety net set once at
// start, under the code's own reuse of its buffers, not in place of it.
namespace AllocatorSettings {

// Blocks below this size come from the heap, never from a mapping of their own: above
// the picture of the largest widget at twice the scale (704 × 344 × 4 × 4 bytes, 3.9 MB),
// which would otherwise be mapped and faulted in afresh for every entry.
inline constexpr int mappedFromBytes = 8 * 1024 * 1024;
// Free memory at the top of a heap is given back to the system only beyond this.
inline constexpr int keptFreeBytes = 16 * 1024 * 1024;

// Sets both thresholds; call it first thing in main, before any thread starts.
void keepFreedMemory();

// Gives the whole free pages of every heap back to the system now, whatever the
// thresholds: for memory that a finished piece of work let go and that nothing will ask
// for again for a long while.
void handBackFreedMemory();

} // namespace AllocatorSettings
