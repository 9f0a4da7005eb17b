#include "platform/backend/sdl/HeapReturn.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

bool ReturnLargeFreedBlocks() {
#if defined(__GLIBC__)
    // Setting the threshold by hand also stops glibc moving it (and the trim threshold) later.
    return mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingFrom)) == 1;
#else
    return false;
#endif
}

} // namespace platform
