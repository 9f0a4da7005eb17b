// The game's start-up hook, run by the app in this process: once, before the first scene is built,
// with the scene the run starts at; a failing hook is logged and the run goes on.
#include "BackendTestSupport.hpp"
#include "platform/backend/sdl/SdlApp.hpp"
#include "platform/core/LaunchOptions.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneManager.hpp"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using backend_test::TempDir;
using backend_test::WriteText;

namespace {

// Builds a tiny asset folder in a temporary directory and runs the whole app on it for one
// headless frame, in this process. A hook can therefore be a lambda that writes into the test's
// own variables.
class StartupHook : public ::testing::Test {
protected:
    // The second scene has index 4 although it is second in the list, so a start index taken from
    // the list position would show up as 1. Both entries share one scene file, since only the
    // entry matters here. copy_file creates no folders, so it comes after the writes that fill
    // assets.
    void SetUp() override {
        WriteText(assets / "build.json", R"({"format": 1, "scenes": [
            {"index": 0, "name": "Tiny", "file": "scenes/tiny.json"},
            {"index": 4, "name": "Other", "file": "scenes/tiny.json"}]})");
        WriteText(assets / "scenes/tiny.json", R"({"format": 1, "objects": [{"name": "Box"}]})");
        std::filesystem::copy_file(std::filesystem::path(ELLOR_ASSET_DIR) / "project.json",
                                   assets / "project.json");
    }

    // Options in extra follow the common ones. The argv pointers are taken only after the insert,
    // because growing args could move the strings and leave them dangling; args then lives until
    // the app returns.
    int Run(const platform::AppDefaults& defaults, std::vector<std::string> extra) {
        std::vector<std::string> args = {"hooktest", "--headless",    "--frames", "1",
                                         "--assets", assets.string(), "--prefs",  prefs.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<const char*> argv;
        for (const auto& a : args) {
            argv.push_back(a.c_str());
        }
        return platform::RunSdlApp(static_cast<int>(argv.size()), argv.data(), defaults);
    }

    platform::AppDefaults Defaults() const { return {"hooktest", "Hook Test", assets, ELLOR_FONT_PATH, {}}; }

    TempDir dir;
    // This and prefs are derived from dir, so dir must stay declared before them.
    std::filesystem::path assets = dir / "assets";
    std::filesystem::path prefs = dir / "prefs";
};

TEST_F(StartupHook, RunsOnceBeforeTheFirstSceneWithTheSceneTheRunStartsAt) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int startIndex;
        bool sceneOnCommandLine;
    };
    const Case cases[] = {
        {"no --scene", {}, 0, false},
        {"--scene by number", {"--scene", "4"}, 4, true},
        {"--scene by name", {"--scene", "Other"}, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These start at values the checks reject, with no calls, index -1 and a scene already
        // built, so a hook that never runs cannot pass.
        int calls = 0;
        int startIndex = -1;
        bool sceneAlreadyBuilt = true;
        bool sceneOnCommandLine = false;
        platform::AppDefaults defaults = Defaults();
        // Captures by reference are fine because Run returns before this round's variables go out
        // of scope.
        defaults.beforeFirstScene = [&](platform::RunContext& run, const platform::BuildEntry& start) {
            ++calls;
            startIndex = start.index;
            sceneAlreadyBuilt = run.Scenes().Active() != nullptr;
            sceneOnCommandLine = run.Static<platform::LaunchOptions>().scene.has_value();
        };
        ASSERT_EQ(Run(defaults, c.args), 0);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(startIndex, c.startIndex);
        EXPECT_FALSE(sceneAlreadyBuilt);
        EXPECT_EQ(sceneOnCommandLine, c.sceneOnCommandLine);
    }
}

// The exception must stop neither the scene nor the exit code: the run still ends with 0, and the
// message appears after the "start-up:" prefix.
TEST_F(StartupHook, AFailingHookIsLoggedAndTheRunGoesOn) {
    platform::AppDefaults defaults = Defaults();
    defaults.beforeFirstScene = [](platform::RunContext&, const platform::BuildEntry&) {
        throw std::runtime_error("no level data");
    };
    ::testing::internal::CaptureStderr();
    // Only the run sits between starting and ending the capture, so the text searched is the app's
    // own output.
    const int code = Run(defaults, {});
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_NE(err.find("start-up: no level data"), std::string::npos) << err;
}

} // namespace
