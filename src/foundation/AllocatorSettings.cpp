#include "AllocatorSettings.h"

#include <malloc.h>

void AllocatorSettings::keepFreedMemory()
{
    // Setting either threshold also stops the allocator from moving them by itself.
    ::mallopt(M_MMAP_THRESHOLD, mappedFromBytes);
    ::mallopt(M_TRIM_THRESHOLD, keptFreeBytes);
}

void AllocatorSettings::handBackFreedMemory()
{
    ::malloc_trim(0);
}
