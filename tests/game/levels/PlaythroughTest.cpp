// Whole-game plays: a level started as `--scene N` starts it, played through with the keyboard to
// its finish, the loading screen tapped once its prompt shows, and the next scene running with the
// progress stored exactly as the game writes it. Level 1 leads into level 2; level 2, the last
// level built, wraps to scene 0.
// Each play can be kept as a replay (see SaveRecordingIfAsked).
#include "LevelPilot.hpp"
#include "LevelRoutes.hpp"
#include "LevelStart.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/storage/PrefStore.hpp"
#include "platform/ui/Text.hpp"

#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {
// Levels 1 and 2 open, the other fourteen of the sixteen closed.
constexpr const char* kTwoLevelsOpen =
    "[true,true,false,false,false,false,false,false,false,false,false,false,false,false,false,false]";

// Waits for the loading screen's prompt, taps the screen and waits for the next scene.
void TapThroughLoadingScreen(Harness& game, LevelPilot& pilot, const std::string& next) {
    const SceneObject& press = game.Object("/LoadingScreen/Press");
    ASSERT_TRUE(pilot.Until(
        "show the prompt", [&] { return press.ActiveInHierarchy(); }, 5))
        << pilot.Failure();
    game.input.PointerDown(0, {960, 540});
    game.input.PointerUp(0, {960, 540});
    ASSERT_TRUE(game.RunUntil([&] { return game.engine->Scenes().ActiveName() == next; }, 30))
        << "still in " << game.engine->Scenes().ActiveName();
}

void ExpectQuiet(const Harness& game) {
    for (const auto& line : game.EngineLog()) {
        if (line.find("--scene") == std::string::npos) {
            ADD_FAILURE() << "engine log: " << line;
        }
    }
}

struct Play {
    int level;
    std::function<bool(LevelPilot&)> route;
    const char* storedBefore; // "Levels" as the player left it, or nullptr for a first run
    int next;                 // the scene that follows
    const char* nextPlace;    // what its loading screen names it
    int storedNumber;         // "CurrentLevelNumber" afterwards
};

void PlayThrough(const Play& play) {
    Harness game;
    if (play.storedBefore) {
        game.prefs->SetString("Levels", play.storedBefore);
    }
    game.StartRecording();
    StartAsCommandLine(game, play.level);
    LevelPilot pilot(game);
    ASSERT_TRUE(play.route(pilot)) << pilot.Failure();
    EXPECT_EQ(game.Find<Text>("/LoadingScreen/LocationName").text, play.nextPlace);
    TapThroughLoadingScreen(game, pilot, SceneAt(game, play.next).name);
    game.Frames(5);
    EXPECT_EQ(game.prefs->GetString("Levels", ""), kTwoLevelsOpen);
    EXPECT_EQ(game.prefs->GetInt("CurrentLevelNumber", -1), play.storedNumber);
    ExpectQuiet(game);
    SaveRecordingIfAsked(game, SceneAt(game, play.level).name);
}
} // namespace

// A first run: level 1 opens level 2 and leads into it.
TEST(Playthrough, Level01FromStartToFinishLeadsIntoLevel02) {
    PlayThrough({.level = 1,
                 .route = PlayLevel01,
                 .storedBefore = nullptr,
                 .next = 2,
                 .nextPlace = "Crystal Cave",
                 .storedNumber = 2});
}

// Played on from level 1: the last level opens nothing more and wraps to scene 0.
TEST(Playthrough, Level02FromStartToFinishWrapsToSceneZero) {
    PlayThrough({.level = 2,
                 .route = PlayLevel02,
                 .storedBefore = kTwoLevelsOpen,
                 .next = 0,
                 .nextPlace = "Main Menu",
                 .storedNumber = 0});
}
