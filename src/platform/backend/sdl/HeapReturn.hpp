#pragma once
// Large blocks freed go back to the system at once. glibc's allocator raises its threshold for
// mapping a block on its own each time such a block is freed, so a second loading-sized buffer (a
// rasterised backdrop, a piece of music being synthesised) then comes from the heap, where freeing
// it keeps the pages resident for the rest of the run. Fixing the threshold keeps every block from
// 1 MB up in its own mapping. Call once at start-up, before threads start; elsewhere it does nothing.
#include <cstddef>

namespace platform {

inline constexpr std::size_t kOwnMappingFrom = std::size_t{1} << 20;

// False where the allocator offers no such setting.
bool ReturnLargeFreedBlocks();

} // namespace platform
