// The player's own bindings over the project's: applied at once, written atomically to their own
// file, read back at the next start, restored to the project's, and a broken file set aside.
#include "platform/input/PlayerBindings.hpp"

#include "InputTestSupport.hpp"
#include "platform/base/Log.hpp"
#include "platform/storage/FilePrefStore.hpp"
#include "support/TempFiles.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::test;
using platform::testing::ReadText;
using platform::testing::TempDir;
using platform::testing::WriteText;

namespace {

// One run of the game: a log kept in memory, the input and the player's bindings over it. The
// order of the fields matters, since log is built from sink, and bindings from input and log, and
// members are built in the order they are declared.
struct Player {
    std::shared_ptr<MemoryLogSink> sink = std::make_shared<MemoryLogSink>();
    Log log{sink};
    InputState input;
    PlayerBindings bindings{input, log};

    // The project's bindings are in place before a test opens a file or makes a change.
    Player() { bindings.SetDefaults(TestBindings()); }
    std::vector<std::string> Warnings() const { return sink->Lines(LogChannel::Engine); }
};

// Starts from the project's entry and replaces only the keyboard keys, so the pad's A goes on
// holding Space. An entry built from nothing would lose it.
VirtualKeyBinding SpaceOn(Key key) {
    VirtualKeyBinding space = TestBindings().VirtualKey(Key::Space);
    space.keys = std::vector<Key>{key};
    return space;
}

TEST(PlayerBindings, AChangeIsAppliedAtOnceOverTheProjectsBindings) {
    Player run;
    run.bindings.SetVirtualKey(Key::Space, SpaceOn(Key::X));
    Frame(run.input, {KeyDownEvent{Key::X}, PadButtonDownEvent{0, GamepadButton::A}});
    EXPECT_TRUE(run.input.GetKeyDown(Key::Space));
    // The change goes to the input, while the defaults stay as they were. RestoreDefaults depends
    // on that.
    EXPECT_EQ(run.bindings.Defaults().KeyboardKeysFor(Key::Space), std::vector<Key>{Key::Space});
    EXPECT_EQ(run.input.Bindings().FindButton("Fire1")->keys, std::vector<Key>{Key::K}); // the rest kept

    run.bindings.RestoreDefaults();
    EXPECT_TRUE(run.bindings.Entries().Empty());
    EXPECT_EQ(run.input.Bindings().KeyboardKeysFor(Key::Space), std::vector<Key>{Key::Space});
}

// Each Player stands for one start of the game, and the file is all that passes between them.
TEST(PlayerBindings, SavedBindingsAreReadBackAtTheNextStart) {
    TempDir dir;
    const auto file = dir / "input.json";
    {
        Player first;
        // Open gives false when there is nothing to read but still remembers the path, which the
        // Save below writes to.
        EXPECT_FALSE(first.bindings.Open(file)); // no file yet: the project's bindings
        first.bindings.SetVirtualKey(Key::Space, SpaceOn(Key::X));
        ASSERT_TRUE(first.bindings.Save());
        // No temporary file is left beside the real one after a save.
        EXPECT_FALSE(std::filesystem::exists(dir / "input.json.tmp"));
    }
    Player next;
    ASSERT_TRUE(next.bindings.Open(file));
    EXPECT_EQ(next.input.Bindings().KeyboardKeysFor(Key::Space), std::vector<Key>{Key::X});
    EXPECT_EQ(next.input.Bindings().VirtualKey(Key::Space).padButtons,
              std::vector<GamepadButton>{GamepadButton::A});
    // Only the player's entries are in the file, not the project's.
    const auto doc = nlohmann::json::parse(ReadText(file));
    EXPECT_EQ(doc["virtualKeys"].size(), 1u);
    EXPECT_TRUE(doc["axes"].empty());

    // Saving after a restore must replace the old entry on disk. If it were skipped because there
    // is nothing to write, the third start would find Space on X again.
    next.bindings.RestoreDefaults();
    ASSERT_TRUE(next.bindings.Save());
    Player third;
    third.bindings.Open(file);
    EXPECT_EQ(third.input.Bindings().KeyboardKeysFor(Key::Space), std::vector<Key>{Key::Space});
}

// Both keep their files in the same folder, so the store must clear its own data and not the whole
// folder.
TEST(PlayerBindings, ClearingThePreferenceStoreBesideThemLeavesTheirFileAlone) {
    TempDir dir;
    Player run;
    FilePrefStore store(dir.Path(), run.log);
    store.SetInt("coin", 7);
    run.bindings.Open(dir / "input.json");
    run.bindings.SetVirtualKey(Key::Space, SpaceOn(Key::X));
    ASSERT_TRUE(run.bindings.Save());
    // The store writes its file before the clearing, so DeleteAll has something of its own to
    // remove.
    ASSERT_TRUE(store.Flush());
    const std::string saved = ReadText(dir / "input.json");

    store.DeleteAll();
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(ReadText(dir / "input.json"), saved);
    Player next;
    next.bindings.Open(dir / "input.json");
    EXPECT_EQ(next.input.Bindings().KeyboardKeysFor(Key::Space), std::vector<Key>{Key::X});
}

// Only Fire1 is in the file, so Fire2 keeps the project's L. Key names are also taken in the
// lower-case form that game data uses.
TEST(PlayerBindings, AHandWrittenFileWithoutAVersionIsRead) {
    TempDir dir;
    WriteText(dir / "input.json", R"({"buttons": {"Fire1": {"keys": ["space"]}}})");
    Player run;
    ASSERT_TRUE(run.bindings.Open(dir / "input.json"));
    EXPECT_EQ(run.input.Bindings().FindButton("Fire1")->keys, std::vector<Key>{Key::Space});
    EXPECT_EQ(run.input.Bindings().FindButton("Fire2")->keys, std::vector<Key>{Key::L});
}

TEST(PlayerBindings, ABrokenFileIsSetAsideAndTheProjectsBindingsStay) {
    // The first is valid JSON with a key name nobody knows, the second is JSON cut off in the
    // middle. Both are handled in the same way.
    const char* broken[] = {R"({"buttons": {"Fire2": {"keys": ["no such key"]}}})", "{\"version\": 1,"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        TempDir dir;
        WriteText(dir / "input.json", text);
        Player run;
        EXPECT_FALSE(run.bindings.Open(dir / "input.json"));
        EXPECT_EQ(run.input.Bindings().FindButton("Fire2")->keys, std::vector<Key>{Key::L});
        EXPECT_FALSE(std::filesystem::exists(dir / "input.json"));
        // The text is kept unchanged under the new name, so the player can still repair it, and
        // the old name is free for the next save.
        EXPECT_EQ(ReadText(dir / "input.json.corrupt-1"), text);
        ASSERT_EQ(run.Warnings().size(), 1u);
        EXPECT_NE(run.Warnings()[0].find("input.json.corrupt-1"), std::string::npos) << run.Warnings()[0];
    }
}

TEST(PlayerBindings, AFileThatCannotBeWrittenIsReportedAndTheBindingsStay) {
    TempDir dir;
    std::filesystem::create_directories(dir / "input.json"); // a folder where the file should be
    Player run;
    run.bindings.Open(dir / "input.json");
    // Opening a folder as a file may log something too. Clearing here leaves only what Save
    // reports.
    run.sink->Clear();
    run.bindings.SetVirtualKey(Key::Space, SpaceOn(Key::X));
    EXPECT_FALSE(run.bindings.Save());
    ASSERT_EQ(run.Warnings().size(), 1u);
    EXPECT_NE(run.Warnings()[0].find("not saved"), std::string::npos);
    // A failed save does not undo the change: the new key works until the game ends.
    EXPECT_EQ(run.input.Bindings().KeyboardKeysFor(Key::Space), std::vector<Key>{Key::X});
}

// Without an Open there is no path, so Save has nothing to do and counts that as success.
TEST(PlayerBindings, WithoutAFileNothingIsWritten) {
    Player run;
    run.bindings.SetVirtualKey(Key::Space, SpaceOn(Key::X));
    EXPECT_TRUE(run.bindings.Save());
    EXPECT_FALSE(run.bindings.File().has_value());
}

} // namespace
