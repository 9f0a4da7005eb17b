// Every file a run writes again and again (the preference store, the player's bindings, the window
// settings) under the faults of a player's machine: the file keeps what was saved last, the failure
// is said once per streak and reaches the run's save trouble once, and the first save after the
// fault writes the newest content.
#include "BackendTestSupport.hpp"
#include "platform/backend/sdl/WindowSettings.hpp"
#include "platform/base/Log.hpp"
#include "platform/input/InputState.hpp"
#include "platform/input/PlayerBindings.hpp"
#include "platform/storage/FilePrefStore.hpp"
#include "platform/storage/SaveTrouble.hpp"
#include "support/CaseName.hpp"
#include "support/SaveFaults.hpp"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <unistd.h>

using namespace platform;
using platform::testing::ReadText;
using platform::testing::SaveFault;
using platform::testing::SaveFaults;
using platform::testing::TempDir;

namespace {

// One kind of saved file: Save writes content that encodes `step`; Saved reads the file as the next
// start would and gives the step it holds (0: none).
class SavedFile {
public:
    // The test owns each kind through a unique_ptr to this base, so deletion goes through a
    // virtual destructor.
    virtual ~SavedFile() = default;
    virtual std::filesystem::path File() const = 0;
    virtual void ReportTroubleTo(SaveTrouble* trouble) = 0;
    // Returns whether the content reached the file. A false result is expected under a fault, and
    // the object must stay usable for the next step.
    virtual bool Save(int step) = 0;
    virtual int Saved() const = 0;
};

class Preferences final : public SavedFile {
public:
    // The store is built from this->folder because the parameter of the same name has already been
    // moved from. That needs folder and log declared before store.
    Preferences(std::filesystem::path folder, Log& log)
        : folder(std::move(folder)), log(log), store(this->folder, log) {}
    std::filesystem::path File() const override { return store.FilePath(); }
    void ReportTroubleTo(SaveTrouble* trouble) override { store.ReportTroubleTo(trouble); }
    bool Save(int step) override {
        store.SetInt("step", step);
        return store.Flush();
    }
    // Opens a second store on the same folder, so the answer comes from disk. Asking the live
    // store could return a step it holds in memory after a failed flush.
    int Saved() const override { return FilePrefStore(folder, log).GetInt("step", 0); }

private:
    std::filesystem::path folder;
    Log& log;
    FilePrefStore store;
};

// A step is the index of its key, so step 5 is stored as Key::F. The test uses steps 1 to 6; at()
// throws from 8 on, and index 0 would read the same as nothing saved.
constexpr std::array kStepKeys{Key::A, Key::B, Key::C, Key::D, Key::E, Key::F, Key::G, Key::H};

class Bindings final : public SavedFile {
public:
    Bindings(std::filesystem::path folder, Log& log) : file(folder / "input.json"), log(log) {
        bindings.Open(file);
    }
    std::filesystem::path File() const override { return file; }
    void ReportTroubleTo(SaveTrouble* trouble) override { bindings.ReportTroubleTo(trouble); }
    // Replaces the whole binding of Space with one keyboard key, so the saved list differs at each
    // step and holds exactly one entry.
    bool Save(int step) override {
        bindings.SetVirtualKey(
            Key::Space,
            VirtualKeyBinding{.padButtons = {}, .padAxes = {}, .keys = std::vector<Key>{kStepKeys.at(step)}});
        return bindings.Save();
    }
    // Reads the file into a fresh PlayerBindings with its own input, then looks for the step whose
    // key alone is bound to Space. Default keys, an empty list or several keys match no step and
    // give 0.
    int Saved() const override {
        InputState input;
        PlayerBindings read(input, log);
        read.Open(file);
        const auto keys = read.Current().KeyboardKeysFor(Key::Space);
        for (std::size_t step = 0; step < kStepKeys.size(); ++step) {
            if (keys == std::vector<Key>{kStepKeys[step]}) {
                return static_cast<int>(step);
            }
        }
        return 0;
    }

private:
    std::filesystem::path file;
    Log& log;
    InputState input;
    // Built from input and log, so it has to stay declared after both.
    PlayerBindings bindings{input, log};
};

class Window final : public SavedFile {
public:
    Window(std::filesystem::path folder, Log& log) : log(log), writer(folder / "settings.json", log) {}
    std::filesystem::path File() const override { return writer.File(); }
    void ReportTroubleTo(SaveTrouble* trouble) override { writer.ReportTroubleTo(trouble); }
    // The step is added to the smallest allowed width, so no step falls below the minimum and gets
    // altered on reading. Step 5 is saved as kMinWindowSize + 5, and Saved subtracts the minimum
    // again.
    bool Save(int step) override { return writer.Write({kMinWindowSize + step, kMinWindowSize, false}); }
    int Saved() const override { return ReadWindowSettings(writer.File(), log).width - kMinWindowSize; }

private:
    Log& log;
    WindowSettingsWriter writer;
};

// Holds a function pointer instead of a ready object, because test parameters are copied and each
// case needs its own file in its own folder.
struct Kind {
    const char* name;
    std::unique_ptr<SavedFile> (*open)(const std::filesystem::path& folder, Log& log);
};

// Gives every kind's constructor the same plain function signature, so its address fits
// Kind::open.
template <typename T> std::unique_ptr<SavedFile> Open(const std::filesystem::path& folder, Log& log) {
    return std::make_unique<T>(folder, log);
}

const Kind kKinds[] = {
    {"Preferences", Open<Preferences>}, {"PlayerBindings", Open<Bindings>}, {"WindowSettings", Open<Window>}};

using Case = std::tuple<Kind, SaveFault>;

// GoogleTest takes only letters, digits and underscores in a case name, so the two names joined by
// a space pass through CaseName.
std::string CaseNameOf(const ::testing::TestParamInfo<Case>& info) {
    return platform::testing::CaseName(std::string(std::get<0>(info.param).name) + " " +
                                       std::get<1>(info.param).name);
}

class SavedFiles : public ::testing::TestWithParam<Case> {
protected:
    std::vector<LogLine> Lines(LogLevel level) const {
        std::vector<LogLine> found;
        for (const LogLine& line : sink->All()) {
            if (line.level == level) {
                found.push_back(line);
            }
        }
        return found;
    }

    TempDir dir;
    // Shared with the log below, which is initialised from it, so the sink must be declared first.
    std::shared_ptr<MemoryLogSink> sink = std::make_shared<MemoryLogSink>();
    Log log{sink};
};

TEST_P(SavedFiles, AFaultKeepsTheLastSaveSaysSoOncePerStreakAndTheNextSaveCarriesTheNewest) {
    const auto& [kind, fault] = GetParam();
    // Root is not stopped by permission bits, so a fault made from them would let the save succeed
    // and the test would fail for the wrong reason.
    if (fault.needsNonRoot && geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    const auto folder = dir / "saves";
    std::filesystem::create_directories(folder);
    auto saved = kind.open(folder, log);
    SaveTrouble trouble;
    int told = 0;
    trouble.OnTroubleBegins([&] { ++told; });
    saved->ReportTroubleTo(&trouble);

    ASSERT_TRUE(saved->Save(1));
    // Raw bytes are kept as well as the step, so a partly rewritten file that still parses would
    // be noticed.
    const std::string lastGood = ReadText(saved->File());
    fault.make(saved->File());
    // Three failures in a row form one streak: steps 2, 3 and 4 must together give one warning and
    // one call to the trouble handler.
    for (int step = 2; step <= 4; ++step) {
        EXPECT_FALSE(saved->Save(step));
    }
    // Undone before anything is read back, so the checks below see the file itself and not the
    // fault.
    fault.undo(saved->File());

    const auto warnings = Lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << "one line for the whole streak";
    EXPECT_NE(warnings[0].text.find(saved->File().string()), std::string::npos) << warnings[0].text;
    EXPECT_EQ(told, 1);
    EXPECT_EQ(trouble.FailingFiles(), 1);
    EXPECT_EQ(ReadText(saved->File()), lastGood);
    EXPECT_EQ(saved->Saved(), 1);

    ASSERT_TRUE(saved->Save(5));
    EXPECT_EQ(saved->Saved(), 5);
    EXPECT_EQ(trouble.FailingFiles(), 0);
    const auto infos = Lines(LogLevel::Info);
    EXPECT_TRUE(std::any_of(infos.begin(), infos.end(), [](const LogLine& l) {
        return l.text.find("saved again") != std::string::npos;
    }));

    // A later fault is a new streak: said, and told, once again.
    fault.make(saved->File());
    // Save(5) ended the first streak, so this failure starts another and both totals go from 1 to
    // 2.
    EXPECT_FALSE(saved->Save(6));
    fault.undo(saved->File());
    EXPECT_EQ(Lines(LogLevel::Warning).size(), 2u);
    EXPECT_EQ(told, 2);
}

// Runs every kind against every fault, so a new entry in either list is covered without a new
// test.
INSTANTIATE_TEST_SUITE_P(Faults, SavedFiles,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(SaveFaults())),
                         CaseNameOf);

} // namespace
