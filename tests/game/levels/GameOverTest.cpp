// The level's death pit and game-over screen as a player meets them in level 1: each fall into the pit
// costs a heart and puts the hero back on the checkpoint stone; the sixth ends the run on the game-over
// screen, whose buttons revive the hero for 15 of the coins picked up on the way, or restart the level.
// Played with the keys and, on a touch screen, with fingers on the touch buttons (the revived hero
// runs on by finger).
#include "LevelPilot.hpp"
#include "LevelRoutes.hpp"
#include "LevelStart.hpp"
#include "platform/core/AppActivity.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/storage/PrefStore.hpp"
#include "player/KeyBoardController.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerHealth.hpp"
#include "support/ScreenPointer.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {
constexpr float kCheckpointX = 128.5f; // the stone before the pit (assets/maps/level01.tmj, Markers)
constexpr float kPitLeft = 131;
constexpr const char* kLift = "/Props/PitLift/Slab"; // it shuttles over the pit, from x = 132.5 to 139.5
constexpr const char* kGameOver = "/AllCanvas/GameOverCanvas";

using Controls = LevelPilot::Controls;

class LevelOneDeath : public ::testing::TestWithParam<Controls> {
protected:
    void SetUp() override {
        game.Context().Static<AppActivity>().touchScreen = GetParam() == Controls::Fingers;
        game.StartRecording();
        DrawNothing(game);
        StartPastTheIntro(game, 1);
        ASSERT_TRUE(PlayLevel01ToTheFirstBeetle(pilot) && PlayLevel01FirstBeetle(pilot) &&
                    PlayLevel01ToThePit(pilot))
            << pilot.Failure();
    }

    // Falls until the last heart is gone (each fall one heart, and no game-over screen before the
    // last), then waits for the game-over screen.
    void FallUntilGameOver() {
        for (int hearts = Health().health - 1; hearts >= 0 && !HasFatalFailure(); --hearts) {
            FallIn();
            EXPECT_EQ(Health().health, hearts);
            EXPECT_FALSE(game.Object(kGameOver).ActiveInHierarchy());
        }
        ASSERT_TRUE(pilot.Until(
            "show the game-over screen", [&] { return game.Object(kGameOver).ActiveInHierarchy(); }, 3))
            << pilot.Failure();
    }

    ellor::PlayerHealth& Health() { return game.Find<ellor::PlayerHealth>("Ellor"); }
    int Coins() { return game.Find<ellor::PlayerController>("Ellor").score; }

    // Runs right off the cliff into the pit while the lift is at its far end, and waits until the pit
    // has sent the hero back.
    void FallIn() {
        const int before = Health().health;
        ASSERT_TRUE(pilot.Stop()) << pilot.Failure();
        ASSERT_TRUE(pilot.Until(
            "the lift at the far lip", [&] { return pilot.PositionOf(kLift).x > 139; }, 10))
            << pilot.Failure();
        ASSERT_TRUE(pilot.RunTo(kPitLeft + 0.5f)) << pilot.Failure();
        pilot.Hold(0);
        ASSERT_TRUE(pilot.Until(
            "lose a heart in the pit", [&] { return Health().health == before - 1; }, 4))
            << pilot.Failure();
        ASSERT_TRUE(pilot.Until(
            "be back on the checkpoint",
            [&] { return std::abs(pilot.Hero().x - kCheckpointX) < 0.3f && pilot.StandsOn(15); }, 3))
            << pilot.Failure();
    }

    Harness game;
    LevelPilot pilot{game, GetParam()};
};

std::string ControlsName(const ::testing::TestParamInfo<Controls>& info) {
    return info.param == Controls::Fingers ? "Fingers" : "Keys";
}
} // namespace

TEST_P(LevelOneDeath, SixFallsEndTheRunAndFifteenCoinsBringTheHeroBack) {
    FallUntilGameOver();
    ASSERT_EQ(Health().health, 0);
    pilot.Wait(0.5f);
    SaveRecordingIfAsked(game,
                         GetParam() == Controls::Fingers ? "Level01-GameOver-Fingers" : "Level01-GameOver");
    EXPECT_TRUE(game.Find<ellor::KeyBoardController>("Ellor")._blockAllMove);
    const int coins = Coins();
    ASSERT_GE(coins, 15) << "the way to the pit has coins enough for a revival";

    ClickObject(game, std::string(kGameOver) + "/Panel/Resurrection");
    EXPECT_FALSE(game.Object(kGameOver).ActiveInHierarchy());
    EXPECT_EQ(Health().health, 1);
    EXPECT_EQ(Coins(), coins - 15);
    EXPECT_EQ(game.prefs->GetInt("coin", -1), coins - 15);

    // Free to move again once the revival's lock is released, and on to the finish.
    ASSERT_TRUE(pilot.Until(
        "be free to move", [&] { return !game.Find<ellor::KeyBoardController>("Ellor")._blockAllMove; }, 3))
        << pilot.Failure();
    EXPECT_TRUE(PlayLevel01FromThePit(pilot)) << pilot.Failure();
}

TEST_P(LevelOneDeath, RestartFromTheGameOverScreenStartsTheLevelAgain) {
    FallUntilGameOver();
    const std::string level = game.engine->Scenes().ActiveName();

    ClickObject(game, std::string(kGameOver) + "/Panel/Restart");
    ASSERT_TRUE(game.RunUntil([&] { return pilot.Hero().x < 10; }, 10));
    EXPECT_EQ(game.engine->Scenes().ActiveName(), level);
    EXPECT_EQ(Health().health, 6);
    EXPECT_FALSE(game.Object(kGameOver).ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Controls, LevelOneDeath, ::testing::Values(Controls::Keys, Controls::Fingers),
                         ControlsName);
