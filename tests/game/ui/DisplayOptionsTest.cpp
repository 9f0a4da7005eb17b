// The display options: the full-screen toggle and the window size choice reach the engine's display
// service, offer only sizes that fit on a screen, and follow a window changed from elsewhere.
#include "ui/DisplayOptions.hpp"

#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using ellor::DisplayOptions;
using nlohmann::json;

namespace {

// The references run both ways: the panel holds the toggle, and the toggle calls SetFullscreen on
// the panel. Setting the toggle from code could therefore come back as a request.
json DisplayPanel() {
    const json target = {{"path", "/Canvas/Display"}, {"type", "DisplayOptions"}};
    return {{"name", "Canvas"},
            {"components", {{{"type", "Canvas"}}}},
            {"children",
             {{{"name", "Display"},
               {"components",
                {{{"type", "RectTransform"}},
                 {{"type", "DisplayOptions"}, {"fullscreenToggle", "Fullscreen"}, {"sizeLabel", "Size"}}}},
               {"children",
                {{{"name", "Fullscreen"},
                  {"components",
                   {{{"type", "RectTransform"}},
                    {{"type", "Image"}},
                    {{"type", "Toggle"},
                     {"onValueChanged", {{{"target", target}, {"operation", "SetFullscreen"}}}}}}}},
                 {{"name", "Size"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}}}}};
}

struct Display {
    Harness game{SceneWith({DisplayPanel()})};
    // Declared after game, because members are initialised in that order and this reference is
    // taken from it.
    RecordingDisplay& window = *game.display;

    // One frame runs first, so the toggle and the size label already show the window's state.
    Display() { game.Frame(); }
    DisplayOptions& Options() { return game.Find<DisplayOptions>("/Canvas/Display"); }
    Toggle& FullscreenToggle() { return game.Find<Toggle>("/Canvas/Display/Fullscreen"); }
    std::string SizeLabel() { return game.Find<Text>("/Canvas/Display/Size").GetText(); }
};

TEST(DisplayOptions, TheToggleSwitchesFullScreenThroughTheDisplayService) {
    Display d;
    EXPECT_FALSE(d.FullscreenToggle().IsOn());
    d.FullscreenToggle().OnSubmit(); // as Enter on the focused toggle
    // The whole list is compared, so a submit that asked twice would fail.
    EXPECT_EQ(d.window.fullscreenRequests, std::vector<bool>{true});
    d.FullscreenToggle().OnSubmit();
    EXPECT_EQ(d.window.fullscreenRequests, (std::vector<bool>{true, false}));
}

TEST(DisplayOptions, TheToggleFollowsAWindowSwitchedElsewhereWithoutAskingAgain) {
    Display d;
    // Set on the window directly, so no request is recorded.
    d.window.fullscreen = true; // F11
    d.game.Frame();
    EXPECT_TRUE(d.FullscreenToggle().IsOn());
    // The toggle has changed, but that change must not be sent back as a request for the state the
    // window already has.
    EXPECT_TRUE(d.window.fullscreenRequests.empty());
}

TEST(DisplayOptions, SizesStepThroughThoseThatFitTheScreenAndWrapAround) {
    Display d;
    EXPECT_EQ(d.SizeLabel(), "1280 × 720");
    const std::vector<WindowSize> offered = {{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}};
    EXPECT_EQ(d.Options().SizeChoices(), offered);
    // Four choices and four steps: the last one wraps from 1920 × 1080 to the first. The step back
    // after the loop wraps the other way.
    for (int i = 0; i < 4; ++i) {
        d.Options().NextSize();
    }
    const std::vector<WindowSize> forward = {{1366, 768}, {1600, 900}, {1920, 1080}, {1280, 720}};
    EXPECT_EQ(d.window.sizeRequests, forward);
    d.Options().PreviousSize();
    EXPECT_EQ(d.window.sizeRequests.back(), (WindowSize{1920, 1080}));
    EXPECT_EQ(d.SizeLabel(), "1920 × 1080");
}

TEST(DisplayOptions, AHandResizedWindowStepsToTheNearestChoiceThatWay) {
    Display d;
    // 1500 × 850 is not a choice; it lies between 1366 × 768 and 1600 × 900, so the direction
    // decides which is taken.
    d.window.size = {1500, 850};
    d.Options().NextSize();
    EXPECT_EQ(d.window.sizeRequests.back(), (WindowSize{1600, 900}));
    // Set again, because the step before left the window at 1600 × 900.
    d.window.size = {1500, 850};
    d.Options().PreviousSize();
    EXPECT_EQ(d.window.sizeRequests.back(), (WindowSize{1366, 768}));
}

TEST(DisplayOptions, TheSizesOfferedFollowTheScreens) {
    Display d;
    // A size needs to fit on one screen only. The first holds just two of the sizes, but the
    // second holds all seven.
    d.window.screens = {{1366, 768}, {3840, 2160}};
    EXPECT_EQ(d.Options().SizeChoices().size(), 7u) << "the larger screen holds every size";
    d.window.screens = {};
    EXPECT_EQ(d.Options().SizeChoices().size(), 7u) << "no screen known: every size";
    d.window.screens = {{1024, 600}};
    // The list is never empty, so stepping has a size to go to. The inner parentheses keep the
    // macro from splitting its arguments at the comma.
    EXPECT_EQ(d.Options().SizeChoices(), std::vector<WindowSize>{(WindowSize{1280, 720})})
        << "a screen smaller than every size still has the smallest";
}

} // namespace
