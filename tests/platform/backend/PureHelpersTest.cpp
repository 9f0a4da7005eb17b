// The backend's parts that need no SDL: asset folder choice, frame pacing, window settings and the
// bounded cache.
#include "BackendTestSupport.hpp"
#include "platform/backend/sdl/AssetLocation.hpp"
#include "platform/backend/sdl/FramePacer.hpp"
#include "platform/backend/sdl/LruCache.hpp"
#include "platform/backend/sdl/ScreenVideo.hpp"
#include "platform/backend/sdl/WindowSettings.hpp"
#include "platform/base/Log.hpp"
#include "platform/input/InputState.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;
using backend_test::ReadText;
using backend_test::TempDir;
using backend_test::WriteText;

namespace {

// Exercises small backend helpers by calling them on plain values and on files in a temporary
// folder, so no window or device is opened. The folder tests share the tree that AssetFolders
// builds, in which every candidate starts out valid, so that precedence alone decides. The
// settings tests write JSON, read it back and use a memory log to tell silent fallbacks from
// reported ones. The remaining tests are mostly tables of input and expected result. Each test
// builds its own state, so their order does not matter.
struct AssetFolders {
    // Has to stay the first member: the initialisers of the paths below already use it.
    TempDir dir;
    std::filesystem::path cli = dir / "cli";
    std::filesystem::path env = dir / "env";
    std::filesystem::path bin = dir / "prefix" / "bin";
    std::filesystem::path installed = dir / "prefix" / "share" / "ellor" / "assets";
    std::filesystem::path build = dir / "build-assets";

    AssetFolders() {
        // An asset folder is recognised by its build.json; the bin folder gets none, since it is
        // just the place from which ../share/ellor/assets is found.
        for (const auto& d : {cli, env, installed, build}) {
            WriteText(d / "build.json", "{}");
        }
        std::filesystem::create_directories(bin);
    }
};

TEST(AssetLocation, CommandLineThenEnvironmentThenInstalledThenBuild) {
    AssetFolders f;
    EXPECT_EQ(LocateAssets(f.cli, f.env.c_str(), f.bin, "ellor", f.build).directory, f.cli);
    EXPECT_EQ(LocateAssets(std::nullopt, f.env.c_str(), f.bin, "ellor", f.build).directory, f.env);
    // An empty environment value counts as not set, just like the null pointer in the next call.
    EXPECT_EQ(LocateAssets(std::nullopt, "", f.bin, "ellor", f.build).directory,
              f.installed.lexically_normal());
    EXPECT_EQ(LocateAssets(std::nullopt, nullptr, f.bin, "ellor", f.build).directory,
              f.installed.lexically_normal());
    // With the installed folder gone, the build folder is the last resort, and using it is not an
    // error.
    std::filesystem::remove_all(f.installed);
    const auto fallback = LocateAssets(std::nullopt, nullptr, f.bin, "ellor", f.build);
    EXPECT_EQ(fallback.directory, f.build);
    EXPECT_TRUE(fallback.error.empty());
}

TEST(AssetLocation, AChosenFolderThatIsNotAnAssetFolderIsAnError) {
    AssetFolders f;
    // The installed and build folders are both valid here, yet a wrong explicit choice does not
    // fall through to them. The message names the option or variable that made the choice, so the
    // user knows what to correct.
    const auto missing = LocateAssets(f.dir / "nowhere", nullptr, f.bin, "ellor", f.build);
    EXPECT_NE(missing.error.find("does not exist"), std::string::npos) << missing.error;
    EXPECT_NE(missing.error.find("--assets"), std::string::npos);
    std::filesystem::create_directories(f.dir / "empty");
    const auto empty = LocateAssets(std::nullopt, (f.dir / "empty").c_str(), f.bin, "ellor", f.build);
    EXPECT_NE(empty.error.find("has no build.json"), std::string::npos) << empty.error;
    EXPECT_NE(empty.error.find("ELLOR_ASSETS"), std::string::npos);
}

TEST(FramePacer, SnapsDeltasWithinAMillisecondOfWholeRefreshPeriods) {
    FramePacer pacer;
    pacer.SetRefreshRate(60);
    const double period = 1.0 / 60.0;
    struct Case {
        double measured;
        double expected;
    };
    // At 60 Hz a period is about 16.67 ms. A delta 0.4 ms over snaps to it, one 1.5 ms over stays
    // as measured, and 34.03 ms snaps to two periods, 33.33 ms. 4 ms is too far from a whole
    // period, and 0.35 s already is 21 of them.
    const Case cases[] = {
        {period + 0.0004, period},
        {period - 0.0009, period},
        {period + 0.0015, period + 0.0015},
        {2 * period + 0.0007, 2 * period},
        {0.004, 0.004},
        {0.35, 0.35},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(pacer.Snap(c.measured), c.expected) << c.measured;
    }
    // A rate of 0 means the refresh period is unknown, so the delta that snapped above now passes
    // through unchanged.
    pacer.SetRefreshRate(0);
    EXPECT_DOUBLE_EQ(pacer.Snap(period + 0.0004), period + 0.0004);
}

TEST(WindowSettings, RoundTripKeepsOtherMembersOfTheFile) {
    TempDir dir;
    Log log(std::make_shared<MemoryLogSink>());
    const auto file = dir / "settings.json";
    WriteText(file, R"({"audio": {"device": "usb"}, "window": {"width": 800}})");
    // Members are read one by one: the height missing from the file takes its default without
    // discarding the width.
    EXPECT_EQ(ReadWindowSettings(file, log).width, 800);
    EXPECT_EQ(ReadWindowSettings(file, log).height, WindowSettings{}.height);

    ASSERT_TRUE(WindowSettingsWriter(file, log).Write({1600, 900, true}));
    EXPECT_EQ(ReadWindowSettings(file, log), (WindowSettings{1600, 900, true}));
    // The raw file is parsed because the reader returns the window part alone and could not show
    // that the audio member survived the write.
    const auto doc = nlohmann::json::parse(ReadText(file));
    EXPECT_EQ(doc["audio"]["device"], "usb");
}

TEST(WindowSettings, BrokenOrSillyValuesGiveTheDefaults) {
    TempDir dir;
    auto sink = std::make_shared<MemoryLogSink>();
    Log log(sink);
    const auto file = dir / "settings.json";
    // The file does not exist yet, which is the normal state on a first start.
    EXPECT_EQ(ReadWindowSettings(file, log), WindowSettings{});
    // A width that is too small, a string for a number and a number for a boolean: each falls back
    // to its default.
    WriteText(file, R"({"window": {"width": 10, "height": "tall", "fullscreen": 1}})");
    EXPECT_EQ(ReadWindowSettings(file, log), WindowSettings{});
    // Past the range of an int; cut to 32 bits the width would read as 500.
    WriteText(file, R"({"window": {"width": 4294967796, "height": 1280.5}})");
    EXPECT_EQ(ReadWindowSettings(file, log), WindowSettings{});
    // A missing file and unusable values stay silent; text that is not JSON is what gets logged.
    // The single read after this check accounts for the single line expected below.
    EXPECT_TRUE(sink->Lines(LogChannel::Engine).empty());
    WriteText(file, "{not json");
    EXPECT_EQ(ReadWindowSettings(file, log), WindowSettings{});
    ASSERT_EQ(sink->Lines(LogChannel::Engine).size(), 1u);
    EXPECT_NE(sink->Lines(LogChannel::Engine)[0].find("settings.json"), std::string::npos);
}

TEST(WindowSettings, ASizeNoScreenCanHoldGivesWayToTheDefault) {
    const WindowSettings defaults;
    const ScreenSize laptop{1366, 768};
    const ScreenSize wide{2560, 1440};
    struct Case {
        const char* what;
        WindowSettings remembered;
        std::vector<ScreenSize> screens;
        WindowSettings expected;
    };
    // Both dimensions must fit on one and the same screen, edges included. 2000x1200 fits neither
    // 1366x768 nor 2048x1080, although 2000 is within the latter's width. On a misfit width and
    // height both go back to the default, even if one of them fitted, while the fullscreen flag is
    // kept. With no screens to compare against, the size stays.
    const Case cases[] = {
        {"fits the screen", {1000, 700, true}, {laptop}, {1000, 700, true}},
        {"exactly the screen", {1366, 768, false}, {laptop}, {1366, 768, false}},
        {"too wide", {1400, 700, false}, {laptop}, {defaults.width, defaults.height, false}},
        {"too tall", {1000, 800, true}, {laptop}, {defaults.width, defaults.height, true}},
        {"fits the second screen", {2000, 1200, false}, {laptop, wide}, {2000, 1200, false}},
        {"wider than one, taller than the other",
         {2000, 1200, false},
         {laptop, {2048, 1080}},
         {defaults.width, defaults.height, false}},
        {"no screens known", {50000, 40000, false}, {}, {50000, 40000, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitToScreens(c.remembered, c.screens), c.expected) << c.what;
    }
}

TEST(ScreenVideo, OnlyDriversThatShowOnAScreenAreTried) {
    const std::vector<std::string> desktop = {"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"};
    // The names keep the order of the input. The flag says whether Wayland can be reached; without
    // it that driver is dropped as well.
    EXPECT_EQ(ScreenVideoDrivers(desktop, true), "x11,wayland,KMSDRM");
    EXPECT_EQ(ScreenVideoDrivers(desktop, false), "x11,KMSDRM");
    EXPECT_EQ(ScreenVideoDrivers(std::vector<std::string>{"windows", "dummy", "offscreen"}, false),
              "windows");
    EXPECT_EQ(ScreenVideoDrivers(std::vector<std::string>{"offscreen", "dummy"}, true), "");
}

TEST(ScreenVideo, WaylandIsReachableByItsSocketAnAbsoluteDisplayOrARuntimeFolder) {
    struct Case {
        const char* socket;
        const char* display;
        const char* runtimeDir;
        bool reachable;
    };
    // A relative display name needs the runtime folder to be resolved, while an absolute path
    // stands by itself. The runtime folder alone is enough because Wayland has a default display
    // name, and a socket value is an already open descriptor. Empty strings count as unset.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, false},
        {"", "", "", false},
        {nullptr, "wayland-0", nullptr, false},
        {nullptr, "wayland-0", "/run/user/1000", true},
        {nullptr, nullptr, "/run/user/1000", true},
        {nullptr, "/tmp/wayland-1", nullptr, true},
        {"5", nullptr, nullptr, true},
    };
    for (const auto& c : cases) {
        // Null entries are printed as "-", because streaming a null character pointer is
        // undefined.
        EXPECT_EQ(WaylandReachable(c.socket, c.display, c.runtimeDir), c.reachable)
            << (c.socket ? c.socket : "-") << " " << (c.display ? c.display : "-") << " "
            << (c.runtimeDir ? c.runtimeDir : "-");
    }
}

TEST(LruCache, DropsTheLeastRecentlyUsedEntry) {
    LruCache<std::string, int> cache(2);
    cache.Put("a", 1);
    cache.Put("b", 2);
    ASSERT_NE(cache.Find("a"), nullptr); // "b" is now the oldest
    // The third entry exceeds the limit of 2, so one is evicted during this Put. Without the Find
    // above, which counts as a use, "a" would have gone instead of "b".
    cache.Put("c", 3);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
    cache.Put("a", 10); // replacing keeps the size
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(*cache.Find("a"), 10);
}

} // namespace
