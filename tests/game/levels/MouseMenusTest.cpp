// The menus with the mouse alone: clicks on the real buttons buy and equip a staff in the shop and
// start level 1 from the level selection, its loading screen started by a click too and the level's
// story skipped by a click on its skip control. On a desktop the options' touch-buttons switch
// brings the level's touch buttons, which the mouse then presses as a finger would; switched off in the pause menu's options, the keys drive again at once.
#include "LevelStart.hpp"
#include "game/support/IntroSkip.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/storage/PrefStore.hpp"
#include "platform/ui/Toggle.hpp"
#include "player/ActiveMover.hpp"
#include "support/ScreenPointer.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {
void Click(Harness& game, const std::string& object) {
    const Vec2 at = BoxOf(game, object).Centre();
    game.input.MouseDown(0, at);
    game.Frame();
    game.input.MouseUp(0, at);
    game.Frame();
}

bool Shown(Harness& game, const std::string& object) {
    return game.Object(object).ActiveInHierarchy();
}

// From the main menu's button group into level 1, by clicks.
void ClickIntoLevel01(Harness& game) {
    Click(game, "/MenuCanvas/AllButtons/StartButton");
    Click(game, "/MenuCanvas/LocationSelectionPanel/MapImage/CrystalCaveButton");
    Click(game, "/MenuCanvas/LocationSelectionPanel/CrystalLevels/Levels/LevelButton1");
    const SceneObject& prompt = game.Object("/LoadingScreen_Crystal/Press");
    ASSERT_TRUE(game.RunUntil([&] { return prompt.ActiveInHierarchy(); }, 600));
    Click(game, "/LoadingScreen_Crystal/Press");
    ASSERT_TRUE(game.RunUntil([&] { return game.engine->Scenes().ActiveName() == "Level01"; }, 60));
    game.Frames(5);
    EXPECT_FALSE(game.Object("/Ellor").ActiveSelf()) << "the story first";
    Click(game, "/IntroRig/Panel/SkipBar/Skip");
    ASSERT_TRUE(ellor::testing::IntroOf(game)->Ended());
    EXPECT_TRUE(game.Object("/Ellor").ActiveSelf());
}
} // namespace

TEST(MouseMenus, TheShopAndALevelStartWithClicksAlone) {
    Harness game;
    game.prefs->SetInt("coin", 70);
    ASSERT_TRUE(game.engine->Scenes().SwitchNow(SceneAt(game, 0)));
    game.Frames(2);

    Click(game, "/MenuCanvas/AllButtons/ShopButton");
    ASSERT_TRUE(game.Object("/MenuCanvas/ShopPanel").ActiveSelf());
    Click(game, "/MenuCanvas/ShopPanel/Cards/IceCard");
    Click(game, "/MenuCanvas/ShopPanel/BuyButton");
    Click(game, "/MenuCanvas/ShopPanel/EquipButton");
    Click(game, "/MenuCanvas/ShopPanel/BackButton");
    EXPECT_TRUE(game.Object("/MenuCanvas/AllButtons").ActiveSelf());
    EXPECT_EQ(game.prefs->GetInt("Staff", -1), 1);
    EXPECT_EQ(game.prefs->GetInt("coin", -1), 10);

    ClickIntoLevel01(game);
}

TEST(MouseMenus, TheTouchButtonsSwitchedOnInTheOptionsAndOffInThePause) {
    constexpr const char* kOptions = "/MenuCanvas/OptionsPanel";
    constexpr const char* kTouch = "/AllCanvas/MobileCanvas/Touch";
    constexpr const char* kKeyIcons = "/AllCanvas/MobileCanvas/AbilityIcons";
    constexpr const char* kLevelSwitch = "/AllCanvas/OptionsPanel/Box/TouchButtons";
    Harness game; // a desktop: no touch screen
    ASSERT_TRUE(game.engine->Scenes().SwitchNow(SceneAt(game, 0)));
    game.Frames(2);

    Click(game, "/MenuCanvas/AllButtons/OptionsButton");
    EXPECT_FALSE(game.Find<Toggle>(std::string(kOptions) + "/TouchButtons").IsOn());
    Click(game, std::string(kOptions) + "/TouchButtons");
    EXPECT_EQ(game.prefs->GetInt("TouchControls", -1), 1);
    Click(game, std::string(kOptions) + "/BackButton");
    ClickIntoLevel01(game);
    if (HasFatalFailure()) {
        return;
    }
    game.Frames(2);
    ASSERT_TRUE(Shown(game, kTouch));
    EXPECT_FALSE(Shown(game, kKeyIcons));

    // The mouse held on the right button runs the hero right, as a finger does.
    const Vec2 right = BoxOf(game, std::string(kTouch) + "/RightButton").Centre();
    const float startX = game.Object("Ellor").transform.Position().x;
    game.input.MouseDown(0, right);
    game.RunFor(0.5f);
    EXPECT_GT(game.Find<RigidBody>("Ellor").Velocity().x, 3);
    game.input.MouseUp(0, right);
    game.RunFor(0.3f);
    EXPECT_GT(game.Object("Ellor").transform.Position().x, startX + 1);
    EXPECT_NEAR(game.Find<RigidBody>("Ellor").Velocity().x, 0, 0.01f) << "let go, the hero stops";

    // Off in the pause menu's options: the buttons go at once and the keys drive.
    Click(game, "/AllCanvas/MobileCanvas/PauseButton");
    Click(game, "/AllCanvas/PauseCanvas/PausePanel/Box/Options");
    ASSERT_TRUE(Shown(game, kLevelSwitch));
    EXPECT_TRUE(game.Find<Toggle>(kLevelSwitch).IsOn()) << "the switch shows the stored choice";
    Click(game, kLevelSwitch);
    EXPECT_EQ(game.prefs->GetInt("TouchControls", -1), 0);
    Click(game, "/AllCanvas/OptionsPanel/Box/Back");
    Click(game, "/AllCanvas/PauseCanvas/PausePanel/Box/Resume");
    game.Frames(2);
    EXPECT_FALSE(Shown(game, kTouch));
    EXPECT_TRUE(Shown(game, kKeyIcons));
    EXPECT_FALSE(game.Find<ellor::ActiveMover>("Ellor").TouchDrives());
    game.input.Press(Key::D);
    game.RunFor(0.5f);
    EXPECT_GT(game.Find<RigidBody>("Ellor").Velocity().x, 3) << "the keys run the hero";
    game.input.Release(Key::D);
}
