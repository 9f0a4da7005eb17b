#pragma once
// A preference store that never touches the disk: the default of a fresh run context and the
// store of tests. It keeps what the last Flush made durable beside the live values, so a test can
// check what a crash right now would keep.
#include "platform/storage/CachedPrefStore.hpp"

namespace platform {

class MemoryPrefStore final : public CachedPrefStore {
public:
    MemoryPrefStore() = default;
    // Starts as if these values had been read back from a previous run.
    explicit MemoryPrefStore(PrefValues stored);

    bool Flush() override;

    // What a crash right now would keep.
    const PrefValues& Flushed() const { return flushed; }
    int FlushCount() const { return flushCount; }
    bool HasUnflushedChanges() const { return dirty; }

    // The process died: every write since the last Flush is lost.
    void SimulateCrash();

private:
    PrefValues flushed;
    int flushCount = 0;
};

} // namespace platform
