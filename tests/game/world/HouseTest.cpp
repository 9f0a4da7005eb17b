// House entrances: the zone shows its button ("Up" in, "Down" out) after showing the button panel;
// the button (a tap, the Interact key, the pad's Interact button) covers the screen, moves the hero
// inside or out half a second later and swaps the camera sets, and the fade goes 3 s after the
// press, also when the button was switched off in the meantime.
#include "HouseKit.hpp"
#include "game/support/HouseButtonPress.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/input/InputEvent.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Text.hpp"
#include "support/CaseName.hpp"
#include "support/ScreenPointer.hpp"
#include "ui/GameControls.hpp"
#include "world/EnterHouse.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using namespace ellor::testing;
using nlohmann::json;

namespace {

Animator& ButtonAnimator(Harness& game, const char* button) {
    return game.Find<Animator>(std::string("/AllCanvas/HouseButtons/") + button);
}
bool Told(Harness& game, const char* button, const char* trigger) {
    return ButtonAnimator(game, button).IsTriggerSet(trigger);
}
bool Active(Harness& game, const char* path) {
    return game.Object(path).ActiveSelf();
}
bool FadeShown(Harness& game) {
    return Active(game, "/AllCanvas/Fade");
}
bool Inside(Harness& game) {
    return HeroX(game) > kInsideX - 10;
}

// Presses the button the zone shows, the way a player does.
void PressShown(Harness& game, Press how, const char* button) {
    PressHouseButton(game, how, (std::string("/AllCanvas/HouseButtons/") + button).c_str());
}

class HouseVisit : public ::testing::TestWithParam<PressCase> {};

} // namespace

TEST(HouseEntrance, TheZoneShowsItsButtonOnThePanelWhileTheHeroStandsInIt) {
    auto game = HouseLevel();
    EXPECT_FALSE(Active(*game, "/AllCanvas/HouseButtons"));
    ASSERT_TRUE(WalkUntil(*game, Key::D, kDoorX - 0.2f));
    game->PhysicsTicks(2);
    EXPECT_TRUE(Active(*game, "/AllCanvas/HouseButtons"));
    EXPECT_TRUE(Told(*game, "EnterButton", "Up"));
    EXPECT_FALSE(Told(*game, "EnterButton", "Down"));
    EXPECT_FALSE(Told(*game, "ExitButton", "Up")) << "outside, the enter button";
    EXPECT_FALSE(Active(*game, "/AllCanvas/Hints"));

    ASSERT_TRUE(WalkUntil(*game, Key::D, kDoorX + 2));
    EXPECT_TRUE(Told(*game, "EnterButton", "Down"));
    EXPECT_TRUE(Active(*game, "/AllCanvas/HouseButtons")) << "the panel is shown on leaving too";
    EXPECT_EQ(game->Find<Text>("/AllCanvas/HouseButtons/EnterButton/Label").GetText(), "Enter");
    EXPECT_EQ(game->Find<Text>("/AllCanvas/HouseButtons/ExitButton/Label").GetText(), "Exit");
}

TEST_P(HouseVisit, InAndOutWithTheFadeAndTheCameraSets) {
    auto game = HouseLevel(kDoorX);
    game->PhysicsTicks(2);
    ASSERT_TRUE(Told(*game, "EnterButton", "Up"));

    PressShown(*game, GetParam().how, "EnterButton");
    EXPECT_TRUE(FadeShown(*game));
    game->RunFor(0.4f);
    EXPECT_FALSE(Inside(*game)) << "the hero moves behind the fade, after half a second";
    EXPECT_TRUE(Active(*game, "/Cameras/FollowCam"));
    game->RunFor(0.15f);
    ASSERT_TRUE(Inside(*game));
    EXPECT_NEAR(game->Object("Ellor").transform.Position().y, 0.05f, 0.1f);
    EXPECT_FALSE(Active(*game, "/Cameras/FollowCam"));
    EXPECT_FALSE(Active(*game, "/Backdrops/Cave"));
    EXPECT_TRUE(Active(*game, "/Cameras/HouseCam"));
    EXPECT_TRUE(Active(*game, "/Backdrops/Hut"));
    game->Frame();
    EXPECT_NEAR(platform::Camera::Main(game->GetScene())->Object().transform.Position().x, kInsideX, 0.5f)
        << "the view is inside";
    EXPECT_TRUE(Told(*game, "EnterButton", "Down")) << "the hero left the entrance";
    EXPECT_TRUE(Told(*game, "ExitButton", "Up")) << "and stands at the exit";
    EXPECT_TRUE(FadeShown(*game));

    game->RunFor(2.3f); // 2.9 s after the press (two frames of it went to the press itself)
    EXPECT_TRUE(FadeShown(*game));
    game->RunFor(0.15f);
    EXPECT_FALSE(FadeShown(*game)) << "3 s after the press";

    PressShown(*game, GetParam().how, "ExitButton");
    EXPECT_TRUE(FadeShown(*game));
    game->RunFor(0.55f);
    EXPECT_NEAR(HeroX(*game), kDoorX, 0.3f) << "back at the entrance";
    EXPECT_TRUE(Active(*game, "/Cameras/FollowCam"));
    EXPECT_TRUE(Active(*game, "/Backdrops/Cave"));
    EXPECT_FALSE(Active(*game, "/Cameras/HouseCam"));
    EXPECT_FALSE(Active(*game, "/Backdrops/Hut"));
    game->Frame();
    EXPECT_NEAR(platform::Camera::Main(game->GetScene())->Object().transform.Position().x, kDoorX, 1);
    game->RunFor(2.6f);
    EXPECT_FALSE(FadeShown(*game));
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryWay, HouseVisit,
                         ::testing::Values(PressCase{"Tap", Press::Tap}, PressCase{"InteractKey", Press::Key},
                                           PressCase{"PadInteractButton", Press::Pad}),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(HouseEntrance, TheInteractKeyDoesNothingAwayFromAnEntrance) {
    auto game = HouseLevel();
    game->input.Tap(ellor::kInteractKey);
    game->Frame();
    game->RunFor(0.6f);
    EXPECT_FALSE(FadeShown(*game));
    EXPECT_NEAR(HeroX(*game), 0, 0.1f);

    ASSERT_TRUE(WalkUntil(*game, Key::D, kDoorX));
    ASSERT_TRUE(WalkUntil(*game, Key::D, kDoorX + 2)); // in and out again
    game->PhysicsTicks(2);
    game->input.Tap(ellor::kInteractKey);
    game->Frame();
    EXPECT_FALSE(FadeShown(*game)) << "the hero has left the zone";
}

TEST(HouseEntrance, AButtonSwitchedOffAfterThePressStillMovesTheHeroAndLiftsTheFade) {
    // The enter button's "Down" clip switches the button itself off at once, and the hero walks out
    // of the zone right after pressing: the press's steps do not belong to the button.
    auto game = HouseLevel(kDoorX + 0.8f); // near the zone's right edge
    const json hides = {
        {"format", 1},
        {"clips",
         {{{"name", "Shown"}, {"length", 1}, {"loop", true}},
          {{"name", "Gone"},
           {"length", 0.2},
           {"tracks",
            {{{"target", ""},
              {"property", "active"},
              {"ease", "step"},
              {"keys", {{{"t", 0}, {"v", false}}}}}}}}}},
        {"parameters", {{{"name", "Up"}, {"type", "trigger"}}, {{"name", "Down"}, {"type", "trigger"}}}},
        {"states", {{{"name", "Shown"}, {"clip", "Shown"}}, {{"name", "Gone"}, {"clip", "Gone"}}}},
        {"defaultState", "Shown"},
        {"transitions",
         {{{"from", "Shown"}, {"to", "Gone"}, {"conditions", {{{"param", "Down"}, {"op", "if"}}}}}}}};
    GiveController(*game, "/AllCanvas/HouseButtons/EnterButton", hides);
    game->PhysicsTicks(2);
    PressShown(*game, Press::Key, "EnterButton");
    ASSERT_TRUE(WalkUntil(*game, Key::D, kDoorX + 1.5f, 0.45f));
    game->Frames(3);
    ASSERT_FALSE(Active(*game, "/AllCanvas/HouseButtons/EnterButton")) << "the clip switched it off";

    game->RunFor(0.3f);
    EXPECT_TRUE(Inside(*game));
    EXPECT_TRUE(Active(*game, "/Cameras/HouseCam"));
    game->RunFor(2.5f);
    EXPECT_FALSE(FadeShown(*game)) << "the screen is not left dark";
}

TEST(HouseEntrance, TwoPressesMoveTwiceAndTheFirstPressLiftsTheFade) {
    auto game = HouseLevel(kDoorX);
    game->PhysicsTicks(2);
    auto& button = game->Find<ellor::EnterHouse>("/AllCanvas/HouseButtons/EnterButton");
    button.Enter();
    game->RunFor(1);
    ASSERT_TRUE(Inside(*game));
    button.Enter(); // pressed again while the fade is up
    ASSERT_TRUE(WalkUntil(*game, Key::D, kInsideX + 1, 0.4f));
    game->RunFor(0.3f);
    EXPECT_NEAR(HeroX(*game), kInsideX, 0.3f) << "the second press moved the hero again";
    game->RunFor(1.75f); // 3.05 s after the first press
    EXPECT_FALSE(FadeShown(*game));
}
