// Tankvilas from the main menu and back: the menu's Tankvilas button opens its loading screen and a
// key starts the city; the hero walks the lowest street into the gate, whose loading screen names
// the main menu and leads there. Neither trip touches the level progress.
#include "LevelPilot.hpp"
#include "LevelRoutes.hpp"
#include "LevelStart.hpp"
#include "MenuPilot.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/storage/PrefStore.hpp"
#include "platform/ui/Text.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {
constexpr const char* kProgress =
    "[true,true,false,false,false,false,false,false,false,false,false,false,false,false,false,false]";
} // namespace

TEST(Tankvilas, FromTheMenuThroughTheCityGateBackToTheMenuWithTheProgressUntouched) {
    Harness game;
    game.prefs->SetString("Levels", kProgress);
    game.prefs->SetInt("CurrentLevelNumber", 2);
    game.StartRecording();
    ASSERT_TRUE(game.engine->Scenes().SwitchNow(SceneAt(game, 0)));
    game.Frame();
    MenuPilot menu(game);
    ASSERT_TRUE(menu.Choose("/MenuCanvas/AllButtons/TankvilasButton")) << menu.Failure();
    ASSERT_TRUE(menu.StartFromLoadingScreen("/LoadingScreen_Tankvilas", "Tankvilas")) << menu.Failure();
    game.Frames(2);

    LevelPilot pilot(game);
    ASSERT_TRUE(PlayTankvilasToTheGate(pilot)) << pilot.Failure();
    EXPECT_EQ(game.Find<Text>("/LoadingScreen/LocationName").GetText(), "Main Menu");
    ASSERT_TRUE(menu.StartFromLoadingScreen("/LoadingScreen", "MainMenu")) << menu.Failure();

    EXPECT_EQ(game.prefs->GetString("Levels", ""), kProgress);
    EXPECT_EQ(game.prefs->GetInt("CurrentLevelNumber", -1), 2);
    for (const auto& line : game.EngineLog()) {
        ADD_FAILURE() << "engine log: " << line;
    }
    SaveRecordingIfAsked(game, "Tankvilas");
}
