#include "core/formats/MemoryPolicy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>

namespace {

// Kept where the compiler cannot see it unused, so that the allocation is really made.
void *volatile g_block = nullptr;

} // namespace

// A block of many megabytes comes from the heap and stays there once freed, ready for the next
// opening of a large game, instead of going back to the system to be faulted in again.
TEST(MemoryPolicyTest, LargeFreedBlockStaysWithTheProgram)
{
    KeepFreedMemoryForReuse();
    constexpr size_t kBlock = 16 * 1024 * 1024;
    const size_t mapped_before = mallinfo2().hblkhd;
    g_block = std::malloc(kBlock);
    ASSERT_NE(g_block, nullptr);
    std::memset(g_block, 1, kBlock);
    EXPECT_EQ(mallinfo2().hblkhd, mapped_before);
    const size_t heap_in_use = mallinfo2().arena;
    std::free(g_block);
    EXPECT_EQ(mallinfo2().arena, heap_in_use);
}
#endif
