// The built `ellor` binary, run as a player or a script would run it.
#include "BackendTestSupport.hpp"
#include "platform/input/InputRecording.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

using backend_test::ReadText;
using backend_test::TempDir;
using backend_test::WriteText;

using backend_test::Executable;

namespace {

// What one run of the program left behind. exitCode stays -1 when the run did not end in a normal
// exit.
struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Gives each test its own small asset folder and preferences folder. Preferences last from one Run
// to the next within a test, which the tests of remembered settings and replays build on.
class EllorBinary : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test's body from running, so a missing binary is reported
        // as such and not as a string of odd exit codes.
        ASSERT_TRUE(std::filesystem::exists(Executable())) << Executable() << " is not built";
        // Two entries share one scene file, and their indices 0 and 4 leave a gap, so a scene's
        // number cannot be mistaken for its place in the list.
        WriteText(assets / "build.json", R"({"format": 1, "scenes": [
            {"index": 0, "name": "Tiny", "file": "scenes/tiny.json"},
            {"index": 4, "name": "Other", "file": "scenes/tiny.json"}]})");
        WriteText(assets / "scenes/tiny.json", R"({"format": 1, "objects": [{"name": "Box"}]})");
        std::filesystem::copy_file(std::filesystem::path(ELLOR_ASSET_DIR) / "project.json",
                                   assets / "project.json");
    }

    // Runs the program through the shell and waits for it to end. env goes in front of the
    // program's path, so it can be variable settings, an env command or a whole shell prefix.
    // Output goes to two files that each run overwrites, and input is empty so the program cannot
    // wait on a terminal.
    RunResult Run(const std::string& args, const std::string& env = "") {
        const auto out = dir / "stdout.txt";
        const auto err = dir / "stderr.txt";
        const std::string command = env + " '" + Executable().string() + "' " + args + " >'" + out.string() +
                                    "' 2>'" + err.string() + "' </dev/null";
        const int status = std::system(command.c_str());
        RunResult result;
        // std::system returns a wait status, not the exit code, so the code has to be taken out of
        // it.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadText(out);
        result.err = ReadText(err);
        return result;
    }

    // A shell prefix that runs the program and sends it SIGINT once it logs its start: a signal that
    // comes before the window system is up ends it outright, which a loaded machine makes likely.
    // The program replaces the shell (exec), so it keeps the shell's pid and a normal SIGINT.
    std::string InterruptOnceStarted() const {
        const std::string started = "grep -q \"starting at scene\" \"" + (dir / "stderr.txt").string() + "\"";
        // Looks every tenth of a second, at most 600 times, so about a minute, and stops early
        // when the start is logged or the process is gone. $$ keeps the main shell's pid even
        // inside the parentheses, and that is the pid the program takes over. The signal is sent
        // however the loop ends, so a run that never logs its start is interrupted too.
        const std::string watcher = "(i=0; while [ $i -lt 600 ] && kill -0 $$ 2>/dev/null && ! " + started +
                                    "; do sleep 0.1; i=$((i+1)); done; kill -INT $$ 2>/dev/null)";
        // Run puts the program's path and its arguments after this text, so the shell sees them as
        // $0 and $@. The single quotes around the script are why the path in it is in double
        // quotes.
        return "sh -c '" + watcher + " & exec \"$0\" \"$@\"'";
    }

    // The options that keep a run inside the test's own folders. The space at the end lets callers
    // append more options directly.
    std::string Common() const {
        return "--assets '" + assets.string() + "' --prefs '" + prefs.string() + "' ";
    }

    // Reads the file afresh on each call, so it shows what the latest run left there.
    nlohmann::json WindowSettingsFile() const {
        return nlohmann::json::parse(ReadText(prefs / "settings.json"))["window"];
    }

    // Has to be declared before the two paths, as members are initialised in this order and both
    // are built from it.
    TempDir dir;
    std::filesystem::path assets = dir / "assets";
    std::filesystem::path prefs = dir / "prefs";
};

TEST_F(EllorBinary, HeadlessFramesWriteAScreenshotOfTheOffscreenSize) {
    const auto shot = dir / "out.png";
    const auto run = Run(Common() + "--headless --frames 3 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 1920);
    EXPECT_EQ(image->h, 1080);
    SDL_FreeSurface(image);
}

// Mistakes in the arguments and mistakes in what they point to both end with 2, while a run that
// finds no screen ends with 1.
TEST_F(EllorBinary, ArgumentAndSceneErrorsExitWithTwoAndSayWhy) {
    struct Case {
        std::string args;
        std::string stderrPart;
    };
    const Case cases[] = {
        {"--headless --frames 1 --scene 7", "no scene 7 in the build list"},
        {"--headless --frames 1 --scene Nowhere", "no scene \"Nowhere\""},
        {"--frames", "--frames needs a value"},
        {"--bogus", "unknown option \"--bogus\""},
        {"--headless --replay '" + (dir / "missing.json").string() + "'", "--replay"},
    };
    for (const auto& c : cases) {
        const auto run = Run(Common() + c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.stderrPart), std::string::npos) << c.args << "\n" << run.err;
    }
    // Without Common(), since that would already name an asset folder that exists.
    const auto noAssets = Run("--assets '" + (dir / "nowhere").string() + "' --headless --frames 1");
    EXPECT_EQ(noAssets.exitCode, 2);
    EXPECT_NE(noAssets.err.find("does not exist"), std::string::npos) << noAssets.err;
}

TEST_F(EllorBinary, HelpListsTheOptions) {
    const auto run = Run("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--scene", "--headless", "--frames", "--screenshot", "--record", "--replay",
                               "--prefs", "--lang", "--fullscreen", "--windowed", "--assets"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

TEST_F(EllorBinary, ASceneByNameStartsAndIsLogged) {
    const auto run = Run(Common() + "--headless --frames 2 --scene Other");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("starting at scene 4 (Other)"), std::string::npos) << run.err;
}

TEST_F(EllorBinary, ARecordedRunPlaysBackFrameForFrame) {
    const auto tape = dir / "run.json";
    const auto record = Run(Common() + "--headless --frames 5 --record '" + tape.string() + "' --lang ru");
    ASSERT_EQ(record.exitCode, 0) << record.err;
    const platform::InputRecording recording = platform::ReadRecording(tape);
    ASSERT_EQ(recording.frames.size(), 5u);
    for (const auto& frame : recording.frames) {
        // Compared exactly: a headless run steps by a fixed 1/60 of a second, not by the clock,
        // and the value must come back from the file unchanged.
        EXPECT_EQ(frame.unscaledDelta, 1.0f / 60.0f);
    }
    // The replay below is given no --lang.
    EXPECT_EQ(recording.locale, "ru");

    // The replay ends with the recording, with no --frames.
    const auto replay = Run(Common() + "--headless --replay '" + tape.string() + "'");
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_NE(replay.err.find("replayed 5 frames"), std::string::npos) << replay.err;
    EXPECT_EQ(replay.err.find("diverged"), std::string::npos) << replay.err;
}

TEST_F(EllorBinary, ARecordingKeepsThePlayersBindingsAndItsReplayLeavesTheirFileAlone) {
    const auto tape = dir / "run.json";
    std::filesystem::create_directories(prefs);
    // The player's own binding, which puts Space on the X key, has to be in place before the
    // recording starts.
    WriteText(prefs / "input.json", R"({"virtualKeys": {"Space": {"keys": ["X"]}}})");
    const auto record = Run(Common() + "--headless --frames 3 --record '" + tape.string() + "'");
    ASSERT_EQ(record.exitCode, 0) << record.err;
    const platform::InputRecording recording = platform::ReadRecording(tape);
    EXPECT_EQ(recording.startBindings.KeyboardKeysFor(platform::Key::Space),
              std::vector<platform::Key>{platform::Key::X});

    // With the file gone the replay can get the binding only from the recording, and any
    // input.json found afterwards would have been written by the replay.
    std::filesystem::remove(prefs / "input.json");
    const auto replay = Run(Common() + "--headless --replay '" + tape.string() + "'");
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_FALSE(std::filesystem::exists(prefs / "input.json"));
}

TEST_F(EllorBinary, AWindowedRunRemembersItsSizeBesideThePreferences) {
    const auto shot = dir / "window.png";
    // The dummy video driver lets a windowed run work on a machine with no display. The picture is
    // 1280 wide, the window's size, and not the 1920 of a headless run.
    const auto run =
        Run(Common() + "--frames 2 --screenshot '" + shot.string() + "'", "SDL_VIDEODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string settings = ReadText(prefs / "settings.json");
    EXPECT_NE(settings.find("\"width\": 1280"), std::string::npos) << settings;
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 1280);
    SDL_FreeSurface(image);
}

TEST_F(EllorBinary, WithNoScreenAWindowedRunSaysSoInOneLineAndFails) {
    const char* environments[] = {
        // No X11 or Wayland display and no driver named: SDL's memory-only drivers must not be used.
        "env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER",
        // A driver named that does not start.
        "SDL_VIDEODRIVER=no-such-driver",
    };
    for (const char* environment : environments) {
        SCOPED_TRACE(environment);
        const auto run = Run(Common() + "--frames 2", environment);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        // One newline in all of stderr means one line, with no further log around it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // rfind with position 0 matches at the very start or not at all, so this asks whether the
        // text begins so.
        EXPECT_EQ(run.err.rfind("ellor: no screen to show a window on", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    }
}

TEST_F(EllorBinary, WithNoSoundDeviceAWindowedRunPlaysOnSilentAndSaysSoOnce) {
    const auto run = Run(Common() + "--frames 3", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=no-such-driver");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Counts how often the message occurs by searching on from just after each hit; a plain find
    // could not tell one from several.
    std::size_t said = 0;
    for (auto at = run.err.find("no device, running silent"); at != std::string::npos;
         at = run.err.find("no device, running silent", at + 1)) {
        ++said;
    }
    EXPECT_EQ(said, 1u) << run.err;
}

TEST_F(EllorBinary, AWindowSizeNoScreenCanHoldGivesWayToTheDefaultAndTheFileIsRepaired) {
    WriteText(prefs / "settings.json",
              R"({"window": {"width": 50000, "height": 40000, "fullscreen": false}})");
    // No size is given on the command line, so the run has only the file to go by; the 1280 by 720
    // read back shows that the file was rewritten too.
    const auto run = Run(Common() + "--frames 2", "SDL_VIDEODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(WindowSettingsFile()["width"], 1280);
    EXPECT_EQ(WindowSettingsFile()["height"], 720);
}

TEST_F(EllorBinary, FullScreenIsRememberedUntilAWindowedStart) {
    struct Step {
        const char* args;
        bool fullscreenAfter;
    };
    // The steps share one preferences folder and their order matters. Each start without an option
    // must keep what the step before it chose, first full screen and then windowed.
    for (const auto& step :
         {Step{"--fullscreen", true}, Step{"", true}, Step{"--windowed", false}, Step{"", false}}) {
        const auto run = Run(Common() + "--frames 1 " + step.args, "SDL_VIDEODRIVER=dummy");
        ASSERT_EQ(run.exitCode, 0) << step.args << "\n" << run.err;
        EXPECT_EQ(WindowSettingsFile()["fullscreen"], step.fullscreenAfter)
            << "after \"" << step.args << "\"";
    }
}

TEST_F(EllorBinary, AnOutputFileThatCannotBeWrittenStopsTheRunBeforeItPlays) {
    const auto nowhere = dir / "no-such-folder";
    for (const std::string option : {"--record", "--screenshot"}) {
        // Two ways to fail: a file in a folder that does not exist, and a path that is itself a
        // folder.
        for (const auto& file : {nowhere / "out", dir.Path()}) {
            const auto run =
                Run(Common() + "--headless --scene 0 --frames 1000 " + option + " '" + file.string() + "'");
            EXPECT_EQ(run.exitCode, 2) << option << " " << file << "\n" << run.err;
            // The message must begin with the option and the path; the reason after the last colon
            // is left open, as it differs between the two cases.
            EXPECT_EQ(run.err.rfind("ellor: " + option + ": cannot write " + file.string() + ": ", 0), 0u)
                << run.err;
            EXPECT_EQ(run.err.find("starting at scene"), std::string::npos) << "the run was played:\n"
                                                                            << run.err;
        }
    }
    // Trying the path must not create the missing folder on the way.
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(EllorBinary, AReplayThatCannotBeOpenedNamesTheFileOnce) {
    const std::string missing = (dir / "missing.json").string();
    const auto run = Run(Common() + "--headless --replay '" + missing + "'");
    EXPECT_EQ(run.exitCode, 2);
    // The whole of stderr is compared, so a second mention of the file or any extra line fails.
    EXPECT_EQ(run.err, "ellor: --replay: cannot open " + missing + "\n");
}

// Headless runs draw only the frame a screenshot keeps: the last one, however the run ends.
TEST_F(EllorBinary, AHeadlessScreenshotShowsTheLastFrameHoweverTheRunEnds) {
    // Replaces the scene from SetUp with one whose camera fills the screen with a known colour, so
    // a drawn frame can be told from an empty one.
    WriteText(assets / "scenes/tiny.json", R"({"format": 1, "objects": [{"name": "Cam", "tag": "MainCamera",
        "components": [{"type": "Camera", "backgroundColor": "#336699FF"}]}]})");
    const auto tape = dir / "run.json";
    // Made before the cases because the second one replays it; it ends after 4 frames without
    // needing --frames.
    ASSERT_EQ(Run(Common() + "--headless --frames 4 --record '" + tape.string() + "'").exitCode, 0);
    struct Case {
        const char* end;
        std::string args;
        std::string prefix;  // before the program
        bool keptFrameDrawn; // false: the run stopped from outside, drawn as it stood
    };
    const Case cases[] = {
        {"after --frames", "--frames 3", "", true},
        {"with the recording it replays", "--replay '" + tape.string() + "'", "", true},
        {"when interrupted", "--scene 0", InterruptOnceStarted(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        const auto shot = dir / "shot.png";
        // Removed first, so that a run which writes nothing cannot pass with the picture of the
        // case before.
        std::filesystem::remove(shot);
        const auto run =
            Run(Common() + "--headless " + c.args + " --screenshot '" + shot.string() + "'", c.prefix);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The notice must appear exactly when no frame was kept: its absence has to equal
        // keptFrameDrawn.
        EXPECT_EQ(run.err.find("stopped before a frame was kept") == std::string::npos, c.keptFrameDrawn)
            << run.err;
        SDL_Surface* image = IMG_Load(shot.c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        // The image may load in another pixel format, and RGBA32 puts red, green, blue and alpha
        // in that byte order on any machine.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(image);
        ASSERT_NE(rgba, nullptr);
        // The middle pixel: rows are pitch bytes apart and pixels 4 bytes apart.
        const auto* centre =
            static_cast<const Uint8*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
        // #336699 from the scene, split into its three bytes.
        EXPECT_EQ((std::vector<int>{centre[0], centre[1], centre[2]}), (std::vector<int>{0x33, 0x66, 0x99}))
            << "the camera's background, not an undrawn frame";
        SDL_FreeSurface(rgba);
    }
}

} // namespace
