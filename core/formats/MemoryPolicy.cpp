#include "core/formats/MemoryPolicy.h"

// Any header of the C library names the library; without one, __GLIBC__ is not yet defined and
// the policy would silently be left out.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // Blocks up to the library's largest mapping threshold come from the heap, and the heap is
    // trimmed only when this much of it lies free at its top.
    constexpr int kLargestHeapBlock = 32 * 1024 * 1024;
    constexpr int kFreeTopBeforeTrim = 128 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kFreeTopBeforeTrim);
#endif
}
