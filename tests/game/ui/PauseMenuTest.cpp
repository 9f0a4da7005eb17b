// The pause menu in a level: the clock, the pause key on keyboard and pad kept from the hero, the
// panel worked by keys alone, restart and exit with the clock running where they arrive.
#include "ui/PauseMenu.hpp"

#include "MenuKit.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "player/KeyBoardController.hpp"
#include "support/CaseName.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::KeyBoardController;
using ellor::PauseMenu;
using nlohmann::json;

namespace {

// These tests drive the pause menu through a whole game harness: scenes are assembled from JSON,
// input events are queued, and a frame is run to let them take effect. PlayCanvas supplies the
// menu to each scene; HeroLevel adds a hero so that leaked jump keys show, and PauseBuild adds
// neighbouring scenes so that restart and exit have somewhere to go. The results are read from two
// places, whether the panel is active and the clock's time scale, which is 0 while paused and 1 in
// play. Queued input does nothing until the next Frame call.
constexpr float kJumpForce = 11;
// The same id is used when the pad is added, pressed and removed; events under another id would
// belong to another pad.
constexpr int kPad = 3;

json PauseCall(const std::string& operation) {
    return json::array({Call("/AllCanvas", "PauseMenu", operation)});
}

// The level's play canvas with the pause menu: Resume, Restart and Main menu in a column.
json PlayCanvas() {
    // The panel starts inactive, so being active is the sign of a pause. Its onCancel runs the
    // same Resume operation as the first button, which is how the B case gets back to play without
    // choosing anything.
    json panel = Panel("PausePanel", {.active = false,
                                      .focus = true,
                                      .onCancel = PauseCall("Resume"),
                                      .children = {ButtonAt("Resume", 0, 200, PauseCall("Resume")),
                                                   ButtonAt("Restart", 0, 0, PauseCall("RestartHandler")),
                                                   ButtonAt("MainMenu", 0, -200, PauseCall("ExitHandler"))}});
    // The PauseMenu component sits on the canvas root and not on the panel, so it stays active
    // while the panel is hidden and can still answer the pause key. PauseButton is likewise
    // outside the panel.
    return CanvasRoot(
        "AllCanvas", {{{"type", "PauseMenu"}, {"pauseMenuUI", "/AllCanvas/PauseCanvas/PausePanel"}}},
        {Panel("PauseCanvas", {.children = {panel}}), ButtonAt("PauseButton", 800, 450, PauseCall("Pause"))});
}

// Looks the panel up by path on each call, open or closed. After a restart this finds the panel of
// the newly loaded scene, where a reference kept from before would belong to the old one.
SceneObject& PausePanel(Harness& game) {
    return game.Object("/AllCanvas/PauseCanvas/PausePanel");
}

// A hero on solid ground with the pause menu and one pad. The five frames let the hero come to
// rest: Jumped counts being off the ground as a jump, so the tests need a grounded hero to start
// from.
struct HeroLevel {
    Harness game{SceneWith({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2), Hero(), PlayCanvas()})};
    HeroLevel() {
        GiveHeroParameters(game, "Ellor");
        game.input.Add(PadAddedEvent{kPad});
        game.Frames(5);
    }
    // Detects a jump by any of three traces: the exact launch speed of 11, being off the ground,
    // or an extra jump spent. The speed alone would not do, since it matches only until gravity
    // changes it. It reads the state of the moment and keeps no history.
    bool Jumped() {
        const auto& mover = game.Find<KeyBoardController>("Ellor");
        return game.Find<RigidBody>("Ellor").Velocity().y == kJumpForce || !mover.isGrounded ||
               mover.extraJumps != mover.extraJumpsValue;
    }
};

// Queues press and release together, so both arrive in the next frame. The caller must run that
// frame, and a separate one for each tap that should count as its own step.
void PadTap(Harness& game, GamepadButton button) {
    game.input.Add(PadButtonDownEvent{kPad, button});
    game.input.Add(PadButtonUpEvent{kPad, button});
}

} // namespace

TEST(PauseMenu, PauseStopsTheClockAndResumeStartsIt) {
    HeroLevel level;
    Harness& game = level.game;
    ASSERT_TRUE(game.Find<Button>("/AllCanvas/PauseButton").Click());
    EXPECT_TRUE(PausePanel(game).ActiveSelf());
    EXPECT_EQ(game.Context().clock.TimeScale(), 0);
    // Taken after the pause has begun, so the comparison after 30 frames can be exact: at scale 0
    // each frame adds nothing.
    const float pausedAt = game.Context().clock.Time();
    game.Frames(30);
    EXPECT_EQ(game.Context().clock.Time(), pausedAt) << "no game time passes while paused";

    ASSERT_TRUE(game.Find<Button>("/AllCanvas/PauseCanvas/PausePanel/Resume").Click());
    EXPECT_FALSE(PausePanel(game).ActiveSelf());
    EXPECT_EQ(game.Context().clock.TimeScale(), 1);
    game.Frames(3);
    EXPECT_GT(game.Context().clock.Time(), pausedAt);
}

// The key that pauses and the keys that work the panel are the panel's: none of them makes the
// hero jump, now or once play goes on, and a jump pressed together with the pause is not made.
struct PauseKeys {
    const char* name;
    std::vector<InputEvent> pause;  // one frame
    std::vector<InputEvent> resume; // one frame
};

class PauseKeysTest : public ::testing::TestWithParam<PauseKeys> {};

// Pauses with one set of events, presses jump keys under the panel, resumes with the other set,
// then checks both straight away and 20 frames later that no jump came through.
TEST_P(PauseKeysTest, PausesAndResumesWithoutAJump) {
    const PauseKeys& keys = GetParam();
    HeroLevel level;
    Harness& game = level.game;
    for (const InputEvent& e : keys.pause) {
        // All events are queued before a single Frame, so a jump key in the list lands in the same
        // frame as the pause.
        game.input.Add(e);
    }
    game.Frame();
    ASSERT_TRUE(PausePanel(game).ActiveSelf());
    EXPECT_EQ(game.Context().clock.TimeScale(), 0);
    EXPECT_FALSE(level.Jumped());

    // These keys must not close the panel either. In the cases that pause and resume with the same
    // key, a panel already closed here would be opened again by that key, and the check after it
    // would fail.
    game.input.Tap(Key::Space); // nothing reaches the hero under the panel
    game.input.Tap(Key::K);
    game.Frame();
    game.Frame();
    for (const InputEvent& e : keys.resume) {
        game.input.Add(e);
    }
    game.Frame();
    EXPECT_FALSE(PausePanel(game).ActiveSelf()) << "resumed, and not paused again by the same key";
    EXPECT_EQ(game.Context().clock.TimeScale(), 1);
    // Time for a press that was held back during the pause to show itself, or for the resuming key
    // to pause again.
    game.Frames(20);
    EXPECT_FALSE(level.Jumped());
    EXPECT_FALSE(PausePanel(game).ActiveSelf());

    // The counter-check: it shows that Jumped can become true in this scene, so the earlier false
    // results mean something.
    game.input.Tap(Key::Space);
    game.Frame();
    EXPECT_TRUE(level.Jumped()) << "play goes on with the keys back";
}

// Two cases put the jump button before the pause button in the same frame, so the jump must be
// dropped although it came first. Enter and A resume only because Resume is the selected button
// when the panel opens; Escape, Start and B do not depend on the selection.
INSTANTIATE_TEST_SUITE_P(
    KeyboardAndPad, PauseKeysTest,
    ::testing::Values(
        PauseKeys{"Esc_with_Space_then_Esc",
                  {KeyDownEvent{Key::Space}, KeyDownEvent{Key::Escape}, KeyUpEvent{Key::Space},
                   KeyUpEvent{Key::Escape}},
                  {KeyDownEvent{Key::Escape}, KeyUpEvent{Key::Escape}}},
        PauseKeys{"Esc_then_Enter_on_Resume",
                  {KeyDownEvent{Key::Escape}, KeyUpEvent{Key::Escape}},
                  {KeyDownEvent{Key::Enter}, KeyUpEvent{Key::Enter}}},
        PauseKeys{
            "pad_Start_then_A_on_Resume",
            {PadButtonDownEvent{kPad, GamepadButton::Start}, PadButtonUpEvent{kPad, GamepadButton::Start}},
            {PadButtonDownEvent{kPad, GamepadButton::A}, PadButtonUpEvent{kPad, GamepadButton::A}}},
        PauseKeys{
            "pad_Start_with_A_then_Start",
            {PadButtonDownEvent{kPad, GamepadButton::A}, PadButtonDownEvent{kPad, GamepadButton::Start},
             PadButtonUpEvent{kPad, GamepadButton::A}, PadButtonUpEvent{kPad, GamepadButton::Start}},
            {PadButtonDownEvent{kPad, GamepadButton::Start}, PadButtonUpEvent{kPad, GamepadButton::Start}}},
        PauseKeys{
            "pad_Start_then_B",
            {PadButtonDownEvent{kPad, GamepadButton::Start}, PadButtonUpEvent{kPad, GamepadButton::Start}},
            {PadButtonDownEvent{kPad, GamepadButton::B}, PadButtonUpEvent{kPad, GamepadButton::B}}}),
    NameOfCase{});

TEST(PauseMenu, ThePanelIsWorkedWithThePadAlone) {
    HeroLevel level;
    Harness& game = level.game;
    PadTap(game, GamepadButton::Start);
    game.Frame();
    auto& focus = game.Find<MenuFocus>("/AllCanvas/PauseCanvas/PausePanel");
    // The selection is read only after the panel has had one more frame open.
    game.Frame();
    ASSERT_NE(focus.Selected(), nullptr);
    EXPECT_EQ(focus.Selected()->Object().name, "Resume");
    PadTap(game, GamepadButton::DPadDown);
    game.Frame();
    EXPECT_EQ(focus.Selected()->Object().name, "Restart");
    PadTap(game, GamepadButton::DPadDown);
    game.Frame();
    EXPECT_EQ(focus.Selected()->Object().name, "MainMenu");
    // Two taps in two frames, since each moves the selection by one: MainMenu to Restart, then
    // Restart to Resume.
    PadTap(game, GamepadButton::DPadUp);
    game.Frame();
    PadTap(game, GamepadButton::DPadUp);
    game.Frame();
    EXPECT_EQ(focus.Selected()->Object().name, "Resume");
    PadTap(game, GamepadButton::A);
    game.Frame();
    EXPECT_FALSE(PausePanel(game).ActiveSelf());
    EXPECT_EQ(game.Context().clock.TimeScale(), 1);
}

namespace {

// A small build: scene 0 is not the menu, so arriving at "MainMenu" shows it was loaded by name.
struct PauseBuild {
    // Declared before the harness, so it is destroyed after it: members go in reverse order, and
    // the game started from this build ends first.
    SceneBuild build;
    std::unique_ptr<Harness> game;
    PauseBuild() {
        // The menu's five object references all point at the one empty View, just enough for the
        // MainMenu component to load.
        const json menu = {{"format", 1},
                           {"objects",
                            {CanvasRoot("MenuCanvas",
                                        {{{"type", "MainMenu"},
                                          {"optionsUI", "/MenuCanvas/View"},
                                          {"shopUI", "/MenuCanvas/View"},
                                          {"_allButtons", "/MenuCanvas/View"},
                                          {"_locationsSelectionCanvas", "/MenuCanvas/View"},
                                          {"_gameLogo", "/MenuCanvas/View"}}},
                                        {Panel("View", {})})}}};
        build.Add(0, "First", {{"format", 1}, {"objects", json::array()}});
        // Indexes 3 and 5 leave gaps, so a scene reached by counting on or back from the level
        // would not be mistaken for the right one.
        build.Add(3, "MainMenu", menu);
        build.Add(5, "Level05", {{"format", 1}, {"objects", {PlayCanvas()}}});
        game = build.Start(5);
        game->Frame();
    }
    // The parameter type is qualified because inside this struct the plain name Key means this
    // method.
    void Key(platform::Key key) {
        game->input.Tap(key);
        game->Frame();
    }
};

} // namespace

TEST(PauseMenu, RestartFromPauseReloadsTheSameLevelWithTheClockRunning) {
    PauseBuild level;
    Harness& game = *level.game;
    // Made at run time and absent from the scene's JSON, so it can disappear only if the level is
    // really loaded again. The name and index alone would be the same without a reload.
    game.GetScene().CreateObject("Left behind");
    level.Key(Key::Escape);
    ASSERT_EQ(game.Context().clock.TimeScale(), 0);
    // One step down from Resume, which is selected first, reaches Restart.
    level.Key(Key::DownArrow);
    level.Key(Key::Enter);
    EXPECT_EQ(game.engine->Scenes().ActiveName(), "Level05");
    EXPECT_EQ(game.engine->Scenes().ActiveIndex(), 5);
    EXPECT_FALSE(game.GetScene().Find("Left behind")) << "a fresh copy of the level";
    EXPECT_FALSE(PausePanel(game).ActiveSelf());
    EXPECT_EQ(game.Context().clock.TimeScale(), 1);
    const float time = game.Context().clock.Time();
    game.Frames(3);
    EXPECT_GT(game.Context().clock.Time(), time);
}

TEST(PauseMenu, ExitFromPauseArrivesAtARunningMainMenuByName) {
    PauseBuild level;
    Harness& game = *level.game;
    level.Key(Key::Escape);
    level.Key(Key::DownArrow);
    level.Key(Key::DownArrow);
    level.Key(Key::Enter);
    EXPECT_EQ(game.engine->Scenes().ActiveName(), "MainMenu");
    EXPECT_EQ(game.engine->Scenes().ActiveIndex(), 3);
    // The new scene is already active after the Enter frame, but the clock is checked one frame
    // later, once the menu has had a frame to run.
    game.Frame();
    EXPECT_EQ(game.Context().clock.TimeScale(), 1) << "the menu starts the clock";
    const float time = game.Context().clock.Time();
    game.Frames(3);
    EXPECT_GT(game.Context().clock.Time(), time);
}

TEST(PauseMenu, LosingTheWindowOrThePadPausesPlayButNotAMenu) {
    struct Case {
        const char* name;
        bool focusLost;
        bool padRemoved;
        bool menuUp; // another focus panel (the game-over screen) has the keys
        bool paused;
    };
    const Case cases[] = {
        {"window loses focus", true, false, false, true},
        {"pad removed", false, true, false, true},
        {"pad removed over the game-over screen", false, true, true, false},
        {"nothing happened", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both canvases are in the scene in each case; only whether the game-over canvas is active
        // differs, so a second focus panel is the one thing that can hold the pause back.
        Harness game(SceneWith(
            {PlayCanvas(), CanvasRoot("GameOverCanvas", json::array(), {Panel("Panel", {.focus = true})})}));
        game.Object("/GameOverCanvas").SetActive(c.menuUp);
        // Added in all cases, so the last one also shows that a pad arriving does not pause the
        // game.
        game.input.Add(PadAddedEvent{kPad});
        game.Frame();
        if (c.focusLost) {
            game.input.LoseWindowFocus();
        }
        if (c.padRemoved) {
            game.input.Add(PadRemovedEvent{kPad});
        }
        game.Frame();
        EXPECT_EQ(PausePanel(game).ActiveSelf(), c.paused);
        EXPECT_EQ(game.Context().clock.TimeScale(), c.paused ? 0 : 1);
        game.Frames(3);
        EXPECT_EQ(PausePanel(game).ActiveSelf(), c.paused) << "it stays paused until the player resumes";
    }
}
