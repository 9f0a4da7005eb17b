// Recording and replaying a run's frames, and the SDL services the game calls.
#include "platform/backend/sdl/RunTape.hpp"
#include "platform/backend/sdl/SdlServices.hpp"
#include "platform/base/Log.hpp"
#include "support/TempFiles.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Builds a frame as the run would report it. Without a check the frame carries no fingerprint,
// which suits tests that compare only events and loads.
RecordedFrame Played(float delta, std::vector<InputEvent> events, std::vector<int> ready,
                     std::optional<std::uint64_t> check = std::nullopt) {
    RecordedFrame frame;
    frame.unscaledDelta = delta;
    frame.events = std::move(events);
    frame.readyLoads = std::move(ready);
    frame.check = check;
    return frame;
}

// The locale and the empty JSON store are fixed, so the tests differ only in the seed.
InputRecording Start(std::uint64_t seed) {
    InputRecording start;
    start.seed = seed;
    start.locale = "ru";
    start.startStore = "{}";
    return start;
}

// Covers both ends separately: the recorder is checked by its frame count, and the replay plays a
// recording built by hand from the same two frames.
TEST(RunTape, ARecordingKeepsEachFrameAndAReplayGivesThemBackInOrder) {
    Log log(std::make_shared<MemoryLogSink>());
    RunTape recorder = RunTape::Record("unused.json", Start(42));
    const std::vector<InputEvent> first{KeyDownEvent{Key::Space}};
    const std::vector<int> ready{3};
    recorder.FrameDone(Played(0.016f, first, {}), log);
    recorder.FrameDone(Played(0.033f, {}, ready), log);
    EXPECT_EQ(recorder.Frames(), 2u);

    InputRecording recording;
    recording.seed = 42;
    recording.frames = {RecordedFrame{0.016f, first, {}}, RecordedFrame{0.033f, {}, ready}};
    RunTape replay = RunTape::Replay(recording);
    ASSERT_EQ(replay.GetMode(), RunTape::Mode::Replaying);
    const RecordedFrame* frame = replay.NextFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->unscaledDelta, 0.016f);
    EXPECT_EQ(frame->events, first);
    frame = replay.NextFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->readyLoads, ready);
    // Two frames were recorded, so the third request gives null. That is how a caller learns the
    // replay is over.
    EXPECT_EQ(replay.NextFrame(), nullptr);
}

// The load with id 0 is recorded ready on frame 1 but finishes on frame 2 in the replay. Both
// frames then differ from the recording, yet only the first difference is logged.
TEST(RunTape, AReplayWhoseLoadsFinishOnOtherFramesIsReportedOnce) {
    auto sink = std::make_shared<MemoryLogSink>();
    Log log(sink);
    InputRecording recording;
    recording.frames = {RecordedFrame{0.02f, {}, {}}, RecordedFrame{0.02f, {}, {0}},
                        RecordedFrame{0.02f, {}, {}}};
    RunTape replay = RunTape::Replay(recording);
    const std::vector<int> none;
    const std::vector<int> loadZero{0};

    // Each NextFrame is paired with a FrameDone, which compares what was played with the frame
    // just handed out. Frame 0 has no loads on either side, so the log stays empty.
    replay.NextFrame();
    replay.FrameDone(Played(0.02f, {}, none), log);
    EXPECT_TRUE(sink->Lines(LogChannel::Engine).empty());
    replay.NextFrame();
    replay.FrameDone(Played(0.02f, {}, none), log); // recorded ready here, but not ready in the replay
    replay.NextFrame();
    replay.FrameDone(Played(0.02f, {}, loadZero), log);
    const auto lines = sink->Lines(LogChannel::Engine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("diverged at frame 1"), std::string::npos) << lines[0];
}

// The recorded run: fingerprints 1, 2, 3 and "{\"coin\":{\"int\":7}}" at its end.
struct Divergence {
    const char* name;
    std::vector<std::uint64_t> played; // the replay's fingerprints, frame by frame
    const char* endStore;              // the replay's store at its end
    const char* reported;              // what the one warning says, or nullptr for none
};

class ReplayDivergence : public ::testing::TestWithParam<Divergence> {};

// Plays the fingerprints of one case against a recording of 1, 2, 3, then hands over the final
// store. Differences can come from a frame or from the end, but at most one line may be logged.
TEST_P(ReplayDivergence, IsReportedOnceAtTheFirstDifference) {
    const Divergence& c = GetParam();
    auto sink = std::make_shared<MemoryLogSink>();
    Log log(sink);
    InputRecording recording;
    recording.endStore = R"({"coin":{"int":7}})";
    for (std::uint64_t check : {1u, 2u, 3u}) {
        recording.frames.push_back(Played(0.02f, {}, {}, check));
    }
    RunTape replay = RunTape::Replay(recording);
    for (std::uint64_t check : c.played) {
        // A case may list at most three fingerprints, since the recording has three frames and a
        // fourth request would return null.
        ASSERT_NE(replay.NextFrame(), nullptr);
        replay.FrameDone(Played(0.02f, {}, {}, check), log);
    }
    replay.RunDone(c.endStore, log);
    const auto lines = sink->Lines(LogChannel::Engine);
    if (!c.reported) {
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(lines.empty()) << lines.front();
        EXPECT_FALSE(replay.Diverged());
        return;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.reported), std::string::npos) << lines[0];
    EXPECT_TRUE(replay.Diverged());
}

// Frames count from 0. In SceneAtFrame1 the replay gives 9 where 2 was recorded, then 8 for 3, and
// its store differs too, but frame 1 alone is reported. StoreAtTheEnd matches all three frames, so
// the difference is found only in RunDone.
INSTANTIATE_TEST_SUITE_P(
    RunTape, ReplayDivergence,
    ::testing::Values(Divergence{"Same", {1, 2, 3}, R"({"coin":{"int":7}})", nullptr},
                      Divergence{
                          "SceneAtFrame1", {1, 9, 8}, R"({"coin":{"int":6}})", "at frame 1: the scene"},
                      Divergence{"SceneAtTheLastFrame", {1, 2, 4}, R"({"coin":{"int":7}})", "at frame 2"},
                      Divergence{"StoreAtTheEnd", {1, 2, 3}, R"({"coin":{"int":6}})", "preference store"},
                      // Stopped early (an interrupt): the end it never reached is not compared.
                      Divergence{"StoppedEarly", {1, 2}, "{}", nullptr}),
    [](const ::testing::TestParamInfo<Divergence>& info) { return std::string(info.param.name); });

// A run laid out for a touch screen must replay laid out the same, on any machine.
TEST(RunTape, TheTouchScreenAtTheStartIsRecordedAndReplayed) {
    // Both values are tried, so an answer that is always true or always false cannot pass.
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live);
        platform::testing::TempDir dir;
        const std::filesystem::path file = dir / "run.json";
        RunTape recorder = RunTape::Record(file, Start(1));
        // While recording, the device's value is returned unchanged and also noted. It has to be
        // asked before Save, or the file would not hold it.
        EXPECT_EQ(recorder.TouchScreenAtStart(live), live);
        Log log(std::make_shared<MemoryLogSink>());
        ASSERT_TRUE(recorder.Save("{}", log));
        // Goes through the file, so the value is shown to survive writing and reading. The replay
        // is then asked with the opposite value: recorded true and a device saying false must
        // still give true.
        RunTape replay = RunTape::Replay(ReadRecording(file));
        EXPECT_EQ(replay.TouchScreenAtStart(!live), live) << "the recorded run's, not this device's";
    }
    EXPECT_TRUE(RunTape().TouchScreenAtStart(true)) << "neither recording nor replaying: the device's";
}

TEST(SdlServices, ReportsTheLanguageItWasGivenAndQuitsOnRequest) {
    Log log(std::make_shared<MemoryLogSink>());
    SdlServices services("ru", false, log);
    EXPECT_EQ(services.SystemLanguage(), "ru");
    EXPECT_FALSE(services.QuitRequested());
    // Quit only raises a request that QuitRequested reports. The process goes on, so the test can
    // look at it afterwards.
    services.Quit();
    EXPECT_TRUE(services.QuitRequested());
}

// Both calls return false, so the log tells them apart: the file address is refused without a
// line, while the web address gets as far as being logged in place of opening a browser.
TEST(SdlServices, HeadlessNeverOpensABrowserAndOnlyWebAddressesGetThatFar) {
    auto sink = std::make_shared<MemoryLogSink>();
    Log log(sink);
    SdlServices services("en", false, log);
    EXPECT_FALSE(services.OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(sink->Lines(LogChannel::Engine).empty());
    EXPECT_FALSE(services.OpenUrl("https://example.org/game"));
    const auto lines = sink->Lines(LogChannel::Engine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("https://example.org/game"), std::string::npos);
}

// The language comes from the process environment, which other tests in this program share, so the
// four variables are saved first and put back at the end.
TEST(SdlServices, PreferredLanguageIsTheFirstLocalesLowerCaseCode) {
    const char* keep[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const char* name : keep) {
        const char* v = std::getenv(name);
        // Copied into a string because the pointer from getenv may become invalid once the
        // environment changes. An unset variable is kept as nullopt, distinct from one set to
        // empty.
        saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        // The other three take precedence over LANG, so a value left from the developer's shell
        // could hide the one set below.
        unsetenv(name);
    }
    setenv("LANG", "ru_RU.UTF-8", 1);
    // Country and encoding are dropped: "ru_RU.UTF-8" gives "ru". These checks are EXPECT and not
    // ASSERT, because a failure must still reach the restoring loop.
    EXPECT_EQ(SdlServices::PreferredLanguage(), "ru");
    setenv("LANG", "en_GB.UTF-8", 1);
    EXPECT_EQ(SdlServices::PreferredLanguage(), "en");
    for (const auto& [name, value] : saved) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            // A variable that was absent is removed again, since setting it to empty would not
            // restore the same state.
            unsetenv(name.c_str());
        }
    }
}

} // namespace
