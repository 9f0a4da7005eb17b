// The whole game with the keyboard alone, as a player without a mouse plays it: from the main menu
// into level 1 (Start, the Crystal Cave, level 1, a key on the loading screen, Enter past the
// story), through level 1 to
// its finish, from level 2's pause back to the menu, into the shop to buy and equip the ice staff
// with the coins kept, and into level 1 again, where the hero carries it. The run can be kept as a
// replay (see SaveRecordingIfAsked).
#include "LevelPilot.hpp"
#include "LevelRoutes.hpp"
#include "LevelStart.hpp"
#include "MenuPilot.hpp"
#include "game/support/IntroSkip.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/storage/PrefStore.hpp"
#include "platform/ui/Text.hpp"
#include "player/IceWeapon.hpp"
#include "player/Weapon.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {
constexpr const char* kStaffs = "/Ellor/Rig/Torso/ArmFront/ForearmFront/Hand/Staffs/";
constexpr const char* kShop = "/MenuCanvas/ShopPanel";
constexpr int kIcePrice = 60;

// From the menu's button group into level 1.
void EnterLevel01(Harness& game, MenuPilot& menu) {
    ASSERT_TRUE(menu.Choose("/MenuCanvas/AllButtons/StartButton")) << menu.Failure();
    ASSERT_TRUE(menu.Choose("/MenuCanvas/LocationSelectionPanel/MapImage/CrystalCaveButton"))
        << menu.Failure();
    ASSERT_TRUE(menu.Choose("/MenuCanvas/LocationSelectionPanel/CrystalLevels/Levels/LevelButton1"))
        << menu.Failure();
    ASSERT_TRUE(game.Object("/LoadingScreen_Crystal").ActiveSelf());
    ASSERT_TRUE(menu.StartFromLoadingScreen("/LoadingScreen_Crystal", "Level01")) << menu.Failure();
    game.Frames(2);
    ASSERT_TRUE(ellor::testing::SkipIntro(game)) << "Enter skips the story";
}

std::string Label(Harness& game, const std::string& path) {
    return game.Find<Text>(path).GetText();
}
} // namespace

TEST(WholeGame, KeyboardOnlyFromTheMenuThroughLevel1ToTheShopAndBackWithTheStaffBought) {
    Harness game;
    game.prefs->SetInt("coin", kIcePrice); // enough for the ice staff before any coin of level 1
    game.StartRecording();
    ASSERT_TRUE(game.engine->Scenes().SwitchNow(SceneAt(game, 0)));
    game.Frame();
    ASSERT_EQ(game.engine->Scenes().ActiveName(), "MainMenu");
    MenuPilot menu(game);
    EXPECT_EQ(menu.Focused(), "/MenuCanvas/AllButtons/StartButton");

    EnterLevel01(game, menu);
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(game.prefs->GetInt("CurrentLevelNumber", -1), 1);
    LevelPilot pilot(game);
    ASSERT_TRUE(PlayLevel01(pilot)) << pilot.Failure();
    ASSERT_TRUE(menu.StartFromLoadingScreen("/LoadingScreen", "Level02")) << menu.Failure();
    const int coins = game.prefs->GetInt("coin", -1);
    EXPECT_GT(coins, kIcePrice) << "level 1's coins are kept";

    // Level 2's pause leads back to the menu.
    game.Frames(5);
    menu.Press(Key::Escape);
    ASSERT_TRUE(game.Object("/AllCanvas/PauseCanvas/PausePanel").ActiveInHierarchy());
    ASSERT_TRUE(menu.Choose("/AllCanvas/PauseCanvas/PausePanel/Box/MainMenu")) << menu.Failure();
    ASSERT_TRUE(game.RunUntil([&] { return game.engine->Scenes().ActiveName() == "MainMenu"; }, 5));
    game.Frame();
    EXPECT_EQ(Label(game, "/MenuCanvas/AllButtons/CoinBox/Amount"), std::to_string(coins));

    // The shop: look at the ice staff, buy it, equip it, back.
    ASSERT_TRUE(menu.Choose("/MenuCanvas/AllButtons/ShopButton")) << menu.Failure();
    ASSERT_TRUE(menu.Choose(std::string(kShop) + "/Cards/IceCard")) << menu.Failure();
    EXPECT_TRUE(game.Object(std::string(kShop) + "/IcePreview").ActiveSelf());
    ASSERT_TRUE(menu.Choose(std::string(kShop) + "/BuyButton")) << menu.Failure();
    EXPECT_EQ(Label(game, std::string(kShop) + "/Coins/Amount"), std::to_string(coins - kIcePrice));
    ASSERT_TRUE(menu.Choose(std::string(kShop) + "/EquipButton")) << menu.Failure();
    EXPECT_TRUE(game.Object(std::string(kShop) + "/Cards/IceCard/Equipped").ActiveSelf());
    EXPECT_FALSE(game.Object(std::string(kShop) + "/Cards/PoisonCard/Equipped").ActiveSelf());
    menu.Press(Key::Escape);
    EXPECT_TRUE(game.Object("/MenuCanvas/AllButtons").ActiveSelf());
    EXPECT_EQ(Label(game, "/MenuCanvas/AllButtons/CoinBox/Amount"), std::to_string(coins - kIcePrice));
    EXPECT_EQ(game.prefs->GetInt("Staff", -1), 1);
    EXPECT_EQ(game.prefs->GetInt("coin", -1), coins - kIcePrice);

    // Level 1 again: the hero carries the ice staff and shoots with it.
    EnterLevel01(game, menu);
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_TRUE(game.Object(std::string(kStaffs) + "IceStaff").ActiveInHierarchy());
    EXPECT_FALSE(game.Object(std::string(kStaffs) + "PoisonStaff").ActiveInHierarchy());
    EXPECT_TRUE(game.Find<ellor::IceWeapon>("/Ellor").Enabled());
    EXPECT_FALSE(game.Find<ellor::Weapon>("/Ellor").Enabled());
    EXPECT_TRUE(game.Object("/AllCanvas/MobileCanvas/AbilityIcons/Ice").ActiveSelf());
    for (const auto& line : game.EngineLog()) {
        ADD_FAILURE() << "engine log: " << line;
    }
    SaveRecordingIfAsked(game, "WholeGame");
}
