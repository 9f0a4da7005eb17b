// What every preference store promises, checked on each implementation.
#include "platform/base/Log.hpp"
#include "platform/storage/FilePrefStore.hpp"
#include "platform/storage/MemoryPrefStore.hpp"
#include "support/CaseName.hpp"
#include "support/TempFiles.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::PrefStore;

// One row per implementation. The maker gets a directory and a log whether or not the store needs
// them, so the tests can build any store the same way.
struct StoreMaker {
    const char* name;
    std::function<std::unique_ptr<PrefStore>(const std::filesystem::path&, platform::Log&)> make;
};

// Members are initialised in the order they are declared, and store uses both dir and log, so it
// has to come last. It is also destroyed first, while the directory and the log still exist.
class PrefStoreContract : public testing::TestWithParam<StoreMaker> {
protected:
    platform::testing::TempDir dir;
    platform::Log log{std::make_shared<platform::MemoryLogSink>()};
    std::unique_ptr<PrefStore> store = GetParam().make(dir.Path(), log);
};

TEST_P(PrefStoreContract, MissingKeyGivesTheDefault) {
    EXPECT_EQ(store->GetInt("coin", 7), 7);
    EXPECT_EQ(store->GetFloat("MusicVolume", 0.25f), 0.25f);
    EXPECT_EQ(store->GetString("Language", "none"), "none");
    EXPECT_FALSE(store->HasKey("coin"));
}

// Reads never convert. The defaults differ from what a conversion would give: 3 as a float would
// be 3.0, 2.0f as an int would be 2, and the string "5" would be 5.
TEST_P(PrefStoreContract, ReadingAnotherTypeGivesTheDefault) {
    store->SetInt("i", 3);
    store->SetFloat("f", 2.0f);
    store->SetString("s", "5");
    EXPECT_EQ(store->GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetString("f", "d"), "d");
    EXPECT_EQ(store->GetInt("s", -1), -1);
    EXPECT_EQ(store->GetFloat("s", -1.0f), -1.0f);
    // The mismatched reads above must leave the entry as it was.
    EXPECT_EQ(store->GetInt("i", -1), 3);
}

// A key holds one value across the types, so setting an int drops the string stored before instead
// of keeping both side by side.
TEST_P(PrefStoreContract, SettingAnotherTypeReplacesTheValue) {
    store->SetString("Levels", "[true]");
    store->SetInt("Levels", 4);
    EXPECT_EQ(store->GetInt("Levels", 0), 4);
    EXPECT_EQ(store->GetString("Levels", "gone"), "gone");
}

TEST_P(PrefStoreContract, DeleteKeyRemovesOnlyThatKey) {
    store->SetInt("coin", 15);
    store->SetInt("Staff", 2);
    store->DeleteKey("coin");
    // Deleting an absent key has to pass without effect.
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("coin"));
    EXPECT_EQ(store->GetInt("coin", 0), 0);
    EXPECT_EQ(store->GetInt("Staff", 0), 2);
}

TEST_P(PrefStoreContract, DeleteAllRemovesEveryKey) {
    store->SetInt("coin", 15);
    store->SetFloat("SoundVolume", 0.5f);
    store->SetString("AllStaffs", "{}");
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("coin"));
    EXPECT_FALSE(store->HasKey("SoundVolume"));
    EXPECT_FALSE(store->HasKey("AllStaffs"));
    // The store must stay usable after it has been emptied.
    store->SetInt("coin", 1);
    EXPECT_EQ(store->GetInt("coin", 0), 1);
}

TEST_P(PrefStoreContract, KeysAndStringsAreUtf8) {
    store->SetString("Язык", "Русский ✓");
    EXPECT_EQ(store->GetString("Язык", ""), "Русский ✓");
    // This key is a byte-wise prefix of the stored one, so keys have to match in full.
    EXPECT_FALSE(store->HasKey("Язы"));
}

// A new implementation is held to the same promises by adding a row here. The memory maker ignores
// both arguments; the file maker starts from an empty temporary directory, so no test sees
// another's values.
INSTANTIATE_TEST_SUITE_P(Stores, PrefStoreContract,
                         testing::Values(StoreMaker{"File",
                                                    [](const std::filesystem::path& dir, platform::Log& log) {
                                                        return std::make_unique<platform::FilePrefStore>(dir,
                                                                                                         log);
                                                    }},
                                         StoreMaker{"Memory",
                                                    [](const std::filesystem::path&, platform::Log&) {
                                                        return std::make_unique<platform::MemoryPrefStore>();
                                                    }}),
                         platform::testing::NameOfCase{});

} // namespace
