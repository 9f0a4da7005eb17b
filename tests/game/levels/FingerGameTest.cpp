// The whole game with fingers alone, as a player with only a touch screen plays it: the shop (buy
// and equip the ice staff), the options with their controls panel and back, the level chosen from
// the main menu (Start, the Crystal Cave, level 1, a tap on the loading screen), level 1 played to
// its finish on the touch buttons, with the ice staff's attack buttons shown, a tap into level 2,
// whose pause, options and Main Menu are tapped too. No key is ever pressed. The run can be kept as
// a replay (see SaveRecordingIfAsked).
#include "LevelPilot.hpp"
#include "LevelRoutes.hpp"
#include "LevelStart.hpp"
#include "game/support/IntroSkip.hpp"
#include "platform/core/AppActivity.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/storage/PrefStore.hpp"
#include "player/ActiveMover.hpp"
#include "support/ScreenPointer.hpp"
#include "ui/ControlsPanel.hpp"

#include <gtest/gtest.h>
#include <string>

using namespace platform;
using namespace platform::testing;

namespace {
constexpr const char* kShop = "/MenuCanvas/ShopPanel";
constexpr const char* kTouch = "/AllCanvas/MobileCanvas/Touch";
constexpr const char* kPause = "/AllCanvas/PauseCanvas/PausePanel";
constexpr const char* kControls = "/MenuCanvas/OptionsPanel/ControlsPanel";
constexpr int kIcePrice = 60;

// A finger on the object's centre one frame, lifted the next.
void Tap(Harness& game, const std::string& object) {
    ClickObject(game, object, 0);
}

bool Shown(Harness& game, const std::string& object) {
    return game.Object(object).ActiveInHierarchy();
}

// Waits for the loading screen's prompt, taps it and waits for the scene `next`.
void TapThrough(Harness& game, const std::string& screen, const std::string& next) {
    const SceneObject& prompt = game.Object(screen + "/Press");
    ASSERT_TRUE(game.RunUntil([&] { return prompt.ActiveInHierarchy(); }, 600)) << screen;
    game.input.PointerDown(0, {960, 540});
    game.input.PointerUp(0, {960, 540});
    ASSERT_TRUE(game.RunUntil([&] { return game.engine->Scenes().ActiveName() == next; }, 60))
        << "still in " << game.engine->Scenes().ActiveName();
    game.Frames(2);
}
} // namespace

TEST(FingerGame, TheShopALevelFromTheMenuItsPlayAndThePauseWithFingersAlone) {
    Harness game;
    game.Context().Static<AppActivity>().touchScreen = true;
    game.prefs->SetInt("coin", kIcePrice);
    game.StartRecording();
    ASSERT_TRUE(game.engine->Scenes().SwitchNow(SceneAt(game, 0)));
    game.Frames(2);

    // The shop.
    Tap(game, "/MenuCanvas/AllButtons/ShopButton");
    ASSERT_TRUE(Shown(game, kShop));
    Tap(game, std::string(kShop) + "/Cards/IceCard");
    Tap(game, std::string(kShop) + "/BuyButton");
    Tap(game, std::string(kShop) + "/EquipButton");
    Tap(game, std::string(kShop) + "/BackButton");
    EXPECT_EQ(game.prefs->GetInt("Staff", -1), 1);
    EXPECT_EQ(game.prefs->GetInt("coin", -1), 0);

    // The options: the controls panel (a row chosen waits for a key, a tap elsewhere stops the wait)
    // and back.
    Tap(game, "/MenuCanvas/AllButtons/OptionsButton");
    ASSERT_TRUE(Shown(game, "/MenuCanvas/OptionsPanel"));
    Tap(game, "/MenuCanvas/OptionsPanel/ControlsButton");
    ASSERT_TRUE(Shown(game, kControls));
    Tap(game, std::string(kControls) + "/Box/RowJump");
    EXPECT_NE(game.Find<ellor::ControlsPanel>(kControls).Waiting(), nullptr);
    Tap(game, std::string(kControls) + "/Box/Title");
    EXPECT_EQ(game.Find<ellor::ControlsPanel>(kControls).Waiting(), nullptr);
    Tap(game, std::string(kControls) + "/Box/BackButton");
    EXPECT_FALSE(Shown(game, kControls));
    Tap(game, "/MenuCanvas/OptionsPanel/BackButton");
    ASSERT_TRUE(Shown(game, "/MenuCanvas/AllButtons"));

    // Level 1 chosen from the menu.
    Tap(game, "/MenuCanvas/AllButtons/StartButton");
    Tap(game, "/MenuCanvas/LocationSelectionPanel/MapImage/CrystalCaveButton");
    Tap(game, "/MenuCanvas/LocationSelectionPanel/CrystalLevels/Levels/LevelButton1");
    TapThrough(game, "/LoadingScreen_Crystal", "Level01");
    if (HasFatalFailure()) {
        return;
    }
    // The story, skipped with a finger.
    game.Frames(5);
    Tap(game, "/IntroRig/Panel/SkipBar/Skip");
    ASSERT_TRUE(ellor::testing::IntroOf(game)->Ended());
    game.RunFor(ellor::IntroCam::kActorsDelaySeconds + 0.1f);
    EXPECT_EQ(game.prefs->GetInt("CurrentLevelNumber", -1), 1);
    ASSERT_TRUE(Shown(game, kTouch)) << "a touch screen shows the touch buttons";
    EXPECT_TRUE(Shown(game, std::string(kTouch) + "/Attack_Ice/Basic")) << "the equipped staff's buttons";
    EXPECT_FALSE(Shown(game, std::string(kTouch) + "/Attack_Poison"));

    // Level 1 by finger.
    LevelPilot pilot(game, LevelPilot::Controls::Fingers);
    ASSERT_TRUE(PlayLevel01(pilot)) << pilot.Failure();
    EXPECT_TRUE(game.Find<ellor::ActiveMover>("Ellor").TouchDrives());
    TapThrough(game, "/LoadingScreen", "Level02");
    if (HasFatalFailure()) {
        return;
    }

    // Level 2's pause, its options and back, and the way to the menu.
    Tap(game, "/AllCanvas/MobileCanvas/PauseButton");
    ASSERT_TRUE(Shown(game, kPause));
    EXPECT_EQ(game.Context().clock.TimeScale(), 0);
    Tap(game, std::string(kPause) + "/Box/Options");
    ASSERT_TRUE(Shown(game, "/AllCanvas/OptionsPanel"));
    Tap(game, "/AllCanvas/OptionsPanel/Box/Back");
    ASSERT_TRUE(Shown(game, kPause));
    Tap(game, std::string(kPause) + "/Box/Resume");
    EXPECT_FALSE(Shown(game, kPause));
    EXPECT_EQ(game.Context().clock.TimeScale(), 1);
    Tap(game, "/AllCanvas/MobileCanvas/PauseButton");
    Tap(game, std::string(kPause) + "/Box/MainMenu");
    ASSERT_TRUE(game.RunUntil([&] { return game.engine->Scenes().ActiveName() == "MainMenu"; }, 10));

    const auto recording = game.Recording();
    ASSERT_TRUE(recording);
    for (const auto& frame : recording->frames) {
        for (const InputEvent& event : frame.events) {
            EXPECT_FALSE(std::holds_alternative<KeyDownEvent>(event) ||
                         std::holds_alternative<MouseButtonDownEvent>(event))
                << "a key or a mouse button was used";
        }
    }
    SaveRecordingIfAsked(game, "FingerGame");
}
