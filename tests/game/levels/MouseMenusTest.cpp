// The menus with the mouse alone: clicks on the real buttons buy and equip a staff in the shop and
// start level 1 from the level selection, its loading screen started by a click too.
#include "LevelStart.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/storage/PrefStore.hpp"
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

    Click(game, "/MenuCanvas/AllButtons/StartButton");
    Click(game, "/MenuCanvas/LocationSelectionPanel/MapImage/CrystalCaveButton");
    Click(game, "/MenuCanvas/LocationSelectionPanel/CrystalLevels/Levels/LevelButton1");
    const SceneObject& prompt = game.Object("/LoadingScreen_Crystal/Press");
    ASSERT_TRUE(game.RunUntil([&] { return prompt.ActiveInHierarchy(); }, 600));
    Click(game, "/LoadingScreen_Crystal/Press");
    ASSERT_TRUE(game.RunUntil([&] { return game.engine->Scenes().ActiveName() == "Level01"; }, 60));
}
