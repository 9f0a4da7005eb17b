// The menus with a pad alone: the d-pad moves the focus ring, A presses, B goes back; A starts a
// level from its loading screen, skips the level's story, and in the level Start pauses and B
// resumes.
#include "LevelStart.hpp"
#include "MenuPilot.hpp"
#include "game/support/IntroSkip.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneObject.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

TEST(PadMenus, TheShopAndALevelAreReachedAndLeftWithThePadAlone) {
    Harness game;
    ASSERT_TRUE(game.engine->Scenes().SwitchNow(SceneAt(game, 0)));
    game.Frames(2);
    MenuPilot menu(game);
    using B = GamepadButton;

    menu.Press(B::DPadRight);
    EXPECT_EQ(menu.Focused(), "/MenuCanvas/AllButtons/ShopButton");
    menu.Press(B::A);
    ASSERT_TRUE(game.Object("/MenuCanvas/ShopPanel").ActiveSelf());
    game.Frame();
    menu.Press(B::DPadRight);
    EXPECT_EQ(menu.Focused(), "/MenuCanvas/ShopPanel/Cards/IceCard");
    menu.Press(B::A);
    EXPECT_TRUE(game.Object("/MenuCanvas/ShopPanel/IcePreview").ActiveSelf());
    menu.Press(B::B);
    EXPECT_FALSE(game.Object("/MenuCanvas/ShopPanel").ActiveSelf());
    EXPECT_TRUE(game.Object("/MenuCanvas/AllButtons").ActiveSelf());
    game.Frame();

    // Start, the Crystal Cave, level 1: each is the first widget of its view.
    for (const char* view :
         {"/MenuCanvas/LocationSelectionPanel", "/MenuCanvas/LocationSelectionPanel/CrystalLevels"}) {
        menu.Press(B::A);
        ASSERT_TRUE(game.Object(view).ActiveSelf()) << view;
        game.Frame();
    }
    menu.Press(B::A);
    const SceneObject& prompt = game.Object("/LoadingScreen_Crystal/Press");
    ASSERT_TRUE(game.RunUntil([&] { return prompt.ActiveInHierarchy(); }, 600));
    menu.Press(B::A);
    ASSERT_TRUE(game.RunUntil([&] { return game.engine->Scenes().ActiveName() == "Level01"; }, 60));
    game.Frames(5);
    EXPECT_FALSE(game.Object("/Ellor").ActiveSelf()) << "the story first";
    menu.Press(B::A);
    ASSERT_TRUE(ellor::testing::IntroOf(game)->Ended()) << "A skips the story";
    EXPECT_TRUE(game.Object("/Ellor").ActiveSelf());
    game.RunFor(3.5f);

    menu.Press(B::Start);
    EXPECT_TRUE(game.Object("/AllCanvas/PauseCanvas/PausePanel").ActiveSelf());
    EXPECT_EQ(game.Context().clock.TimeScale(), 0);
    menu.Press(B::B);
    EXPECT_FALSE(game.Object("/AllCanvas/PauseCanvas/PausePanel").ActiveSelf());
    EXPECT_EQ(game.Context().clock.TimeScale(), 1);
}
