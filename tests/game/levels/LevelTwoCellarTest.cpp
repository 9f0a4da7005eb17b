// Level 2's cellar at the shaft's foot, played as `ellor --scene 2` starts it, from the start: the
// lever on the first ledge drops the barrier at the cellar's mouth, and inside, the lever beside the frozen
// block frees it; it drops into the recess under it, its top level with the floor, and the hero walks over it
// into the back room and takes the coins there.
#include "LevelPilot.hpp"
#include "LevelRoutes.hpp"
#include "LevelStart.hpp"
#include "platform/core/SceneObject.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

TEST(LevelTwoCellar, TheLeversOpenTheCellarAndItsBackRoom) {
    Harness game;
    game.StartRecording();
    DrawNothing(game);
    StartAsCommandLine(game, 2);
    LevelPilot pilot(game);
    // The start gallery cleared, up on the shaft's first ledge, left of its lever.
    ASSERT_TRUE(PlayLevel02ToTheShaft(pilot)) << pilot.Failure();
    const SceneObject& barrier = game.Object("/Props/CellarBarrier");
    const SceneObject& block = game.Object("/Props/CellarBlock");
    EXPECT_TRUE(barrier.ActiveSelf());
    ASSERT_TRUE(pilot.RunTo(34.5f) && pilot.Stop()) << pilot.Failure();
    EXPECT_FALSE(barrier.ActiveSelf()) << "the lever dropped the barrier";
    EXPECT_NEAR(block.transform.Position().y, 8, 0.01f) << "the block is still pinned";
    const int coins = pilot.Coins();
    ASSERT_TRUE(pilot.DropTo(6) && pilot.RunTo(41.2f)) << pilot.Failure();
    // Running on: the block is down in its recess before the hero reaches it.
    ASSERT_TRUE(pilot.RunTo(45.5f)) << pilot.Failure();
    EXPECT_NEAR(block.transform.Position().y, 6, 0.05f) << "its top level with the floor";
    EXPECT_NEAR(block.transform.Position().x, 47, 0.05f);
    ASSERT_TRUE(pilot.RunTo(53) && pilot.LandOn(6)) << pilot.Failure();
    EXPECT_EQ(pilot.Coins(), coins + 3 + 3 + 3 + 3 + 2) << "the cellar's gold and the back room's coins";
    SaveRecordingIfAsked(game, "Level02_cellar");
}
