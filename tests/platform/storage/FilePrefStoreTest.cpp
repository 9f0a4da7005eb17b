/*
 * Exercises a preference store kept in a JSON file: what survives a reload, what a flush writes,
 * and how failed saves and damaged files are handled. The tests share a fixture with a temporary
 * directory and a log that records in memory, and they play a restart by building another store
 * over the same directory. Changes reach the disk only through Flush, which goes by way of a
 * staging file renamed over the real one. Two parameterised suites run the same scenario over a
 * set of save faults and over a table of unusable file contents.
 */
#include "platform/storage/FilePrefStore.hpp"

#include "platform/base/Log.hpp"
#include "platform/storage/AtomicFile.hpp"
#include "support/CaseName.hpp"
#include "support/SaveFaults.hpp"
#include "support/TempFiles.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <unistd.h>

namespace {

using platform::FilePrefStore;
using platform::LogChannel;
using platform::LogLevel;
using platform::testing::ReadText;
using platform::testing::SaveFault;
using platform::testing::WriteText;

// The member order matters: log is built from sink, so sink has to be declared before it. The sink
// stays shared with the fixture, which lets a test read back what the stores logged.
class FilePrefStoreTest : public testing::Test {
protected:
    // Each call loads the file anew into an independent store, so a second Open sees what was
    // flushed and nothing that lives only in the first store's memory.
    std::unique_ptr<FilePrefStore> Open() { return std::make_unique<FilePrefStore>(dir.Path(), log); }
    std::filesystem::path File() const { return dir / "prefs.json"; }
    // Returns a copy of the matching lines as they stand now; a list taken earlier does not grow
    // when more is logged.
    std::vector<platform::LogLine> EngineWarnings() const {
        std::vector<platform::LogLine> found;
        for (const auto& line : sink->All()) {
            if (line.channel == LogChannel::Engine && line.level == LogLevel::Warning) {
                found.push_back(line);
            }
        }
        return found;
    }

    platform::testing::TempDir dir;
    std::shared_ptr<platform::MemoryLogSink> sink = std::make_shared<platform::MemoryLogSink>();
    platform::Log log{sink};
};

// Opening alone must not create the file: a first start is neither an error nor a reason to write.
TEST_F(FilePrefStoreTest, NoFileMeansAnEmptyStoreAndNoWarning) {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("coin"));
    EXPECT_TRUE(sink->All().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(FilePrefStoreTest, EveryTypeSurvivesAReload) {
    {
        auto store = Open();
        store->SetInt("coin", 15);
        store->SetInt("min", std::numeric_limits<int>::min());
        store->SetInt("max", std::numeric_limits<int>::max());
        store->SetFloat("whole", 1.0f); // no fraction: must come back a float, not an int
        store->SetFloat("tenth", 0.1f);
        // The smallest positive float would turn into zero if it were written with too few digits
        // or rounded on the way back.
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetFloat("negativeZero", -0.0f);
        store->SetFloat("largest", std::numeric_limits<float>::max());
        store->SetString("Language", "Русский");
        store->SetString("quoted", "a \"b\"\n\\c");
        store->SetString("empty", "");
        ASSERT_TRUE(store->Flush());
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("coin", 0), 15);
    EXPECT_EQ(store->GetInt("min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("max", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetFloat("whole", 0), 1.0f);
    // The default coming back shows that 1.0f was stored as a float: had it been reloaded as an
    // int, this would give 1.
    EXPECT_EQ(store->GetInt("whole", -1), -1);
    EXPECT_EQ(store->GetFloat("tenth", 0), 0.1f);
    EXPECT_EQ(store->GetFloat("tiny", 0), std::numeric_limits<float>::denorm_min());
    // Comparing with == would prove nothing, since -0.0f equals 0.0f. The default of 1 has no sign
    // bit, so a missing key fails here too.
    EXPECT_TRUE(std::signbit(store->GetFloat("negativeZero", 1)));
    EXPECT_EQ(store->GetFloat("largest", 0), std::numeric_limits<float>::max());
    EXPECT_EQ(store->GetString("Language", ""), "Русский");
    EXPECT_EQ(store->GetString("quoted", ""), "a \"b\"\n\\c");
    EXPECT_TRUE(store->HasKey("empty"));
    // The default "x" tells a stored empty string from an absent key.
    EXPECT_EQ(store->GetString("empty", "x"), "");
    EXPECT_TRUE(EngineWarnings().empty());
}

// The inner block destroys the store while coin is 2 and Staff is 3 in memory only. The reload
// then finds coin at the flushed 1 and no Staff at all.
TEST_F(FilePrefStoreTest, WritesAreLostWithoutFlushBecauseTheDestructorDoesNotFlush) {
    {
        auto store = Open();
        store->SetInt("coin", 1);
        ASSERT_TRUE(store->Flush());
        store->SetInt("coin", 2);
        store->SetInt("Staff", 3);
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("coin", 0), 1);
    EXPECT_FALSE(store->HasKey("Staff"));
}

TEST_F(FilePrefStoreTest, DeleteAllIsSavedByTheNextFlush) {
    {
        auto store = Open();
        store->SetInt("coin", 15);
        store->SetString("Language", "English");
        ASSERT_TRUE(store->Flush());
        store->DeleteAll();
        ASSERT_TRUE(store->Flush());
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("coin"));
    EXPECT_FALSE(store->HasKey("Language"));
}

TEST_F(FilePrefStoreTest, DeleteKeyIsSavedByTheNextFlush) {
    {
        auto store = Open();
        store->SetInt("coin", 15);
        store->SetInt("Staff", 1);
        ASSERT_TRUE(store->Flush());
        store->DeleteKey("coin");
        ASSERT_TRUE(store->Flush());
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("coin"));
    EXPECT_EQ(store->GetInt("Staff", 0), 1);
}

TEST_F(FilePrefStoreTest, FileRecordsTheTypeOfEachValue) {
    auto store = Open();
    store->SetInt("coin", 15);
    store->SetFloat("MusicVolume", 0.5f);
    store->SetString("Language", "English");
    ASSERT_TRUE(store->Flush());
    // The text is compared byte for byte, including the final newline. Keys come out sorted by
    // byte value and not in the order they were set, so the capitals of Language and MusicVolume
    // put them ahead of coin. Any change of layout or tags breaks this test and concerns files
    // already saved.
    EXPECT_EQ(ReadText(File()), R"({
  "format": 1,
  "values": {
    "Language": {
      "string": "English"
    },
    "MusicVolume": {
      "float": 0.5
    },
    "coin": {
      "int": 15
    }
  }
}
)");
}

TEST_F(FilePrefStoreTest, StaleStagingFileFromACrashBeforeTheRenameIsIgnored) {
    {
        auto store = Open();
        store->SetInt("coin", 15);
        ASSERT_TRUE(store->Flush());
    }
    // The process died after writing the staging file but before renaming it over the store.
    WriteText(platform::StagingPathFor(File()), R"({"format":1,"values":{"coin":{"int")");
    auto store = Open();
    EXPECT_EQ(store->GetInt("coin", 0), 15);
    EXPECT_TRUE(EngineWarnings().empty());

    // The next save has to write over the stale staging file, and the rename then consumes it,
    // which is why nothing is left at the staging path.
    store->SetInt("coin", 16);
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(Open()->GetInt("coin", 0), 16);
    EXPECT_FALSE(std::filesystem::exists(platform::StagingPathFor(File())));
}

// Performs the two steps of a save by hand, to look at the state between them. After the staging
// file is written a reader still gets 15; only the rename makes 99 visible.
TEST_F(FilePrefStoreTest, OldContentStaysUntilTheRename) {
    {
        auto store = Open();
        store->SetInt("coin", 15);
        ASSERT_TRUE(store->Flush());
    }
    const std::string before = ReadText(File());
    std::string error;
    const auto staging = platform::StagingPathFor(File());
    ASSERT_TRUE(platform::WriteFileDurably(staging, R"({"format":1,"values":{"coin":{"int":99}}})", error))
        << error;
    EXPECT_EQ(ReadText(File()), before);
    EXPECT_EQ(Open()->GetInt("coin", 0), 15);

    ASSERT_TRUE(platform::ReplaceFileDurably(staging, File(), error)) << error;
    EXPECT_FALSE(std::filesystem::exists(staging));
    EXPECT_EQ(Open()->GetInt("coin", 0), 99);
}

TEST_F(FilePrefStoreTest, FailedFlushIsLoggedKeepsTheValuesAndIsRetried) {
    // A regular file where the store's directory should be: nothing can be created under it.
    const auto blocked = dir / "blocked";
    WriteText(blocked, "not a directory");
    FilePrefStore store(blocked, log);
    store.SetInt("coin", 15);
    EXPECT_FALSE(store.Flush());
    ASSERT_EQ(EngineWarnings().size(), 1u);
    EXPECT_NE(EngineWarnings()[0].text.find("prefs.json"), std::string::npos);
    EXPECT_EQ(store.GetInt("coin", 0), 15);

    // No setter runs between the two flushes, so the second succeeds in saving coin only if the
    // failed one left the change pending. It also has to create the directory, as the blocking
    // file is gone and nothing stands in its place.
    std::filesystem::remove(blocked);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(FilePrefStore(blocked, log).GetInt("coin", 0), 15);
}

// Each SaveFault supplies make, which brings the fault about for a given file, and undo, which
// lifts it again.
class FailingSave : public FilePrefStoreTest, public testing::WithParamInterface<SaveFault> {};

TEST_P(FailingSave, KeepsTheLastGoodFileSaysSoOnceAndSavesOnceTheFaultIsGone) {
    const SaveFault& fault = GetParam();
    // Root is not bound by permission bits, so a fault that relies on them would not make the save
    // fail.
    if (fault.needsNonRoot && geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    auto store = Open();
    store->SetInt("coin", 15);
    ASSERT_TRUE(store->Flush());
    const std::string lastGood = ReadText(File());

    fault.make(File());
    store->SetInt("coin", 40);
    store->SetString("Levels", std::string(2000, '1')); // more than a full disk takes
    // Three failing saves in a row have to yield a single warning, or a game that saves often
    // would flood its log.
    for (int save = 0; save < 3; ++save) {
        EXPECT_FALSE(store->Flush());
    }
    const auto warnings = EngineWarnings();
    // The fault is lifted before the first ASSERT below, since a failing ASSERT leaves the test at
    // once and would leave the fault in place.
    fault.undo(File());

    ASSERT_EQ(warnings.size(), 1u) << "one line for the whole failing streak";
    EXPECT_NE(warnings[0].text.find(File().string()), std::string::npos) << warnings[0].text;
    EXPECT_EQ(ReadText(File()), lastGood);
    EXPECT_EQ(Open()->GetInt("coin", 0), 15);
    EXPECT_EQ(store->GetInt("coin", 0), 40) << "the game goes on with its values";
    // Only a regular file counts as a leftover; something of another type at that path does not
    // fail the check.
    EXPECT_FALSE(std::filesystem::is_regular_file(platform::StagingPathFor(File())))
        << "no half-written staging file is left";

    // Again nothing is set after the failures: the store still holds 40 and the long string as
    // unsaved changes, and this flush writes them both.
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(Open()->GetInt("coin", 0), 40);
    EXPECT_EQ(Open()->GetString("Levels", ""), std::string(2000, '1'));

    // A later fault is a new streak, said once again.
    fault.make(File());
    store->SetInt("coin", 41);
    EXPECT_FALSE(store->Flush());
    fault.undo(File());
    // One warning from the first streak plus one from this failure makes two. The successful flush
    // in between is what ended the first streak.
    EXPECT_EQ(EngineWarnings().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingSave, testing::ValuesIn(platform::testing::SaveFaults()),
                         platform::testing::NameOfCase{});

// The directory existed at the first flush, so a store that created it once and relied on that
// afterwards would fail the second one.
TEST_F(FilePrefStoreTest, AFolderRemovedWhileTheGameRunsIsMadeAgainByTheNextSave) {
    const auto folder = dir / "saves";
    FilePrefStore store(folder, log);
    store.SetInt("coin", 15);
    ASSERT_TRUE(store.Flush());
    std::filesystem::remove_all(folder);
    store.SetInt("coin", 16);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(FilePrefStore(folder, log).GetInt("coin", 0), 16);
    EXPECT_TRUE(EngineWarnings().empty());
}

TEST_F(FilePrefStoreTest, FileNameCanBeChosen) {
    {
        FilePrefStore store(dir.Path(), log, "other.json");
        store.SetInt("coin", 3);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(store.FilePath(), dir / "other.json");
    }
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(FilePrefStore(dir.Path(), log, "other.json").GetInt("coin", 0), 3);
}

struct CorruptCase {
    std::string name;
    std::string text;
};

// The table's texts range from broken JSON to valid JSON of the wrong shape, and they are all
// treated alike: one bad entry is enough to refuse the whole file.
class CorruptPrefFile : public FilePrefStoreTest, public testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptPrefFile, IsSetAsideWithOneWarningAndTheStoreStartsEmpty) {
    const std::string text = GetParam().text;
    WriteText(File(), text);
    auto store = Open();
    EXPECT_FALSE(store->HasKey("coin"));

    const auto aside = dir / "prefs.json.corrupt-1";
    EXPECT_FALSE(std::filesystem::exists(File()));
    ASSERT_TRUE(std::filesystem::exists(aside));
    // The content is kept byte for byte under the new name, so the player's data can still be
    // looked at or recovered by hand.
    EXPECT_EQ(ReadText(aside), text);

    auto warnings = EngineWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].text.find(File().string()), std::string::npos) << warnings[0].text;
    EXPECT_NE(warnings[0].text.find(aside.string()), std::string::npos) << warnings[0].text;
    EXPECT_EQ(sink->Lines(LogChannel::Game).size(), 0u);

    // After the damaged file has been moved, the store works normally: a save creates a new
    // prefs.json and leaves the one set aside untouched.
    store->SetInt("coin", 1);
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(Open()->GetInt("coin", 0), 1);
    EXPECT_EQ(ReadText(aside), text);
}

// The range rows sit just past or far past the limit: 2147483648 is one more than a 32-bit int can
// hold, and 1e300 is far above the largest float, about 3.4e38. Neither may be clamped, wrapped or
// turned into infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptPrefFile,
    testing::Values(CorruptCase{"Truncated", R"({"format":1,"values":{"coin":{"int":1)"},
                    CorruptCase{"NotJson", "coin=15"}, CorruptCase{"EmptyFile", ""},
                    CorruptCase{"TopLevelArray", "[1,2]"}, CorruptCase{"NoValues", R"({"format":1})"},
                    CorruptCase{"UnknownFormat", R"({"format":2,"values":{}})"},
                    CorruptCase{"ValuesNotObject", R"({"format":1,"values":[]})"},
                    CorruptCase{"UntaggedValue", R"({"format":1,"values":{"coin":15}})"},
                    CorruptCase{"UnknownTag", R"({"format":1,"values":{"coin":{"long":15}}})"},
                    CorruptCase{"TagTypeMismatch", R"({"format":1,"values":{"coin":{"int":"15"}}})"},
                    CorruptCase{"IntWithFraction", R"({"format":1,"values":{"coin":{"int":1.5}}})"},
                    CorruptCase{"IntOutOfRange", R"({"format":1,"values":{"coin":{"int":2147483648}}})"},
                    CorruptCase{"FloatOutOfRange", R"({"format":1,"values":{"v":{"float":1e300}}})"},
                    CorruptCase{"TwoTags", R"({"format":1,"values":{"coin":{"int":1,"float":1.0}}})"},
                    CorruptCase{"NestedTenThousandDeep", R"({"format":1,"values":{"coin":)" +
                                                             std::string(10000, '[') +
                                                             std::string(10000, ']') + "}}"}),
    platform::testing::NameOfCase{});

TEST_F(FilePrefStoreTest, SetAsideTakesTheFirstFreeNumber) {
    WriteText(dir / "prefs.json.corrupt-1", "first");
    WriteText(dir / "prefs.json.corrupt-2", "second");
    WriteText(File(), "{broken");
    // The returned store is dropped at once, because construction alone loads the file and sets it
    // aside. Numbers 1 and 2 are taken, so it becomes number 3 and the earlier copies stay as they
    // were.
    Open();
    EXPECT_EQ(ReadText(dir / "prefs.json.corrupt-1"), "first");
    EXPECT_EQ(ReadText(dir / "prefs.json.corrupt-2"), "second");
    EXPECT_EQ(ReadText(dir / "prefs.json.corrupt-3"), "{broken");
}

TEST_F(FilePrefStoreTest, UnreadableFileIsSetAside) {
    // A directory in the file's place cannot be read as a file (and is unaffected by running as root).
    std::filesystem::create_directory(File());
    auto store = Open();
    EXPECT_FALSE(store->HasKey("coin"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.json.corrupt-1"));
    ASSERT_EQ(EngineWarnings().size(), 1u);
    // Saving works only because the directory was moved away whole, which freed the name for a
    // regular file.
    store->SetInt("coin", 2);
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(Open()->GetInt("coin", 0), 2);
}

// The tag decides the type, not the look of the number: 1 under "float" loads as 1.0f and is still
// not readable as an int. The reverse is refused, as the row with 1.5 under "int" shows.
TEST_F(FilePrefStoreTest, AcceptsAWholeNumberForAFloat) {
    WriteText(File(), R"({"format":1,"values":{"MasterVolume":{"float":1}}})");
    auto store = Open();
    EXPECT_EQ(store->GetFloat("MasterVolume", 0), 1.0f);
    EXPECT_EQ(store->GetInt("MasterVolume", -1), -1);
    EXPECT_TRUE(EngineWarnings().empty());
}

} // namespace
