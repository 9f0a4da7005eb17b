// Large freed blocks go back to the system: every block from the threshold up gets a mapping of its
// own, also after one such block was freed (when glibc would otherwise serve the next from the heap).
#include "platform/backend/sdl/HeapReturn.hpp"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define ELLOR_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ELLOR_OWN_ALLOCATOR 1
#endif
#endif

namespace {

TEST(HeapReturn, EveryLargeBlockIsMappedOnItsOwnAlsoAfterOneWasFreed) {
#if defined(__GLIBC__) && !defined(ELLOR_OWN_ALLOCATOR)
    ASSERT_TRUE(platform::ReturnLargeFreedBlocks());
    constexpr std::size_t kBlock = 4 * platform::kOwnMappingFrom;
    for (int round = 0; round < 3; ++round) {
        const std::size_t before = mallinfo2().hblkhd;
        auto* volatile block = static_cast<char*>(std::malloc(kBlock));
        ASSERT_NE(block, nullptr);
        std::memset(block, round, kBlock);
        const std::size_t during = mallinfo2().hblkhd;
        std::free(block);
        EXPECT_GE(during - before, kBlock) << "block " << round << " came from the heap";
        EXPECT_LT(mallinfo2().hblkhd, during) << "block " << round << " was not given back";
    }
#else
    GTEST_SKIP() << "not glibc's allocator";
#endif
}

} // namespace
