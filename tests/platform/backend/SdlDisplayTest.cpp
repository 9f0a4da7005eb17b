// The windowed display service on SDL's dummy video driver: full screen and window size change the
// window at once and are written to settings.json straight away, for the next start; the pointer
// shows or hides.
#include "platform/backend/sdl/SdlDisplay.hpp"

#include "BackendTestSupport.hpp"
#include "platform/backend/sdl/SdlLibraries.hpp"
#include "platform/backend/sdl/SdlWindow.hpp"
#include "platform/backend/sdl/WindowSettings.hpp"
#include "platform/base/Log.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using backend_test::TempDir;

namespace {

struct DummyWindow : ::testing::Test {
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        libraries = std::make_unique<SdlLibraries>(SDL_INIT_VIDEO);
        window = std::make_unique<SdlWindow>("display test", WindowSettings{});
        display = std::make_unique<SdlDisplay>(*window, writer, [this] { ++changes; });
    }

    TempDir dir;
    std::filesystem::path settings = dir / "settings.json";
    std::shared_ptr<MemoryLogSink> sink = std::make_shared<MemoryLogSink>();
    Log log{sink};
    WindowSettingsWriter writer{settings, log};
    std::unique_ptr<SdlLibraries> libraries;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlDisplay> display;
    int changes = 0;
};

TEST_F(DummyWindow, FullScreenAndSizeReachTheWindowAndAreKeptForTheNextStart) {
    EXPECT_FALSE(display->IsFullscreen());
    EXPECT_EQ(display->WindowedSize(), (WindowSize{1280, 720}));

    display->SetWindowedSize({1600, 900});
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window->Get(), &w, &h);
    EXPECT_EQ(WindowSize(w, h), (WindowSize{1600, 900}));
    EXPECT_EQ(ReadWindowSettings(settings, log), (WindowSettings{1600, 900, false}));

    display->SetFullscreen(true);
    EXPECT_TRUE(display->IsFullscreen());
    EXPECT_TRUE(window->IsFullscreen());
    EXPECT_EQ(ReadWindowSettings(settings, log), (WindowSettings{1600, 900, true}));
    EXPECT_EQ(changes, 2);

    // A size chosen while full screen is the one the window leaves full screen with.
    display->SetWindowedSize({1280, 720});
    display->SetFullscreen(false);
    EXPECT_EQ(ReadWindowSettings(settings, log), (WindowSettings{1280, 720, false}));
    EXPECT_TRUE(sink->Lines(LogChannel::Engine).empty());
}

TEST_F(DummyWindow, ATooSmallSizeIsRaisedToTheSmallestWindow) {
    display->SetWindowedSize({100, 50});
    EXPECT_EQ(display->WindowedSize(), (WindowSize{kMinWindowSize, kMinWindowSize * 9 / 16}));
}

TEST_F(DummyWindow, TheScreensAreReported) {
    const auto screens = display->ScreenSizes();
    ASSERT_FALSE(screens.empty());
    EXPECT_GT(screens[0].width, 0);
}

} // namespace

// The pointer shows from the start; hiding and showing it reaches SDL and touches no settings.
TEST_F(DummyWindow, ThePointerIsShownOrHidden) {
    EXPECT_TRUE(display->PointerVisible());
    display->SetPointerVisible(false);
    EXPECT_FALSE(display->PointerVisible());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    display->SetPointerVisible(true);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(changes, 0);
}
