/*
 * Checks a preference store that lives in memory and can play a crash. It holds live values, which
 * setters and deletes change, and a flushed copy, which Flush brings up to date. SimulateCrash
 * puts the live values back to that copy, so a test can see what a real restart would have kept.
 */
#include "platform/storage/MemoryPrefStore.hpp"

#include <gtest/gtest.h>

namespace {

using platform::MemoryPrefStore;

TEST(MemoryPrefStore, CrashKeepsOnlyWhatWasFlushed) {
    MemoryPrefStore store;
    store.SetInt("coin", 15);
    store.SetString("Language", "English");
    ASSERT_TRUE(store.Flush());
    store.SetInt("coin", 20);
    store.SetFloat("MusicVolume", 0.5f);
    // The three unsaved changes differ in kind: an overwrite, a new key and a deletion. The crash
    // has to undo each of them.
    store.DeleteKey("Language");

    EXPECT_EQ(store.Flushed().GetInt("coin", 0), 15);
    EXPECT_FALSE(store.Flushed().HasKey("MusicVolume"));
    EXPECT_TRUE(store.HasUnflushedChanges());

    store.SimulateCrash();
    EXPECT_EQ(store.GetInt("coin", 0), 15);
    EXPECT_FALSE(store.HasKey("MusicVolume"));
    EXPECT_EQ(store.GetString("Language", ""), "English");
    EXPECT_FALSE(store.HasUnflushedChanges());
}

TEST(MemoryPrefStore, FlushedWritesSurviveACrash) {
    MemoryPrefStore store;
    store.SetInt("CurrentLevelNumber", 4);
    store.Flush();
    store.SimulateCrash();
    EXPECT_EQ(store.GetInt("CurrentLevelNumber", 0), 4);
    // The crash restores values without counting as a flush.
    EXPECT_EQ(store.FlushCount(), 1);
}

TEST(MemoryPrefStore, UnflushedDeleteAllIsUndoneByACrash) {
    MemoryPrefStore store;
    store.SetInt("coin", 15);
    store.Flush();
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("coin"));
    EXPECT_TRUE(store.Flushed().HasKey("coin"));
    store.SimulateCrash();
    EXPECT_EQ(store.GetInt("coin", 0), 15);
}

TEST(MemoryPrefStore, FlushedSnapshotIsACopyNotAView) {
    MemoryPrefStore store;
    store.SetInt("coin", 1);
    store.Flush();
    store.SetInt("coin", 2);
    EXPECT_EQ(store.Flushed().GetInt("coin", 0), 1);
    EXPECT_EQ(store.Live().GetInt("coin", 0), 2);
}

TEST(MemoryPrefStore, StartsFromStoredValuesAsIfReloaded) {
    platform::PrefValues stored;
    stored.SetInt("coin", 30);
    // Values passed to the constructor count as already flushed: after 31 is set, the crash falls
    // back to 30, although FlushCount is still 0.
    MemoryPrefStore store(stored);
    EXPECT_EQ(store.GetInt("coin", 0), 30);
    store.SetInt("coin", 31);
    store.SimulateCrash();
    EXPECT_EQ(store.GetInt("coin", 0), 30);
    EXPECT_EQ(store.FlushCount(), 0);
}

} // namespace
