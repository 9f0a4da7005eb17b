/*
 * Uses a second in-memory copy in place of a disk: Flush copies the live values over it,
 * SimulateCrash copies them back.
 */
#include "platform/storage/MemoryPrefStore.hpp"

namespace platform {

MemoryPrefStore::MemoryPrefStore(PrefValues stored) : flushed(stored) {
    values = std::move(stored);
}

bool MemoryPrefStore::Flush() {
    flushed = values;
    dirty = false;
    ++flushCount;
    return true;
}

void MemoryPrefStore::SimulateCrash() {
    values = flushed;
    dirty = false;
}

} // namespace platform
