// Quicksand with the hero's real mover: walking onto it slows the hero to 1 and sinks the sand,
// stepping off brings the speed back to 4 and the sand up to exactly its place at 20 units a
// second; stepping back on while it rises sinks nothing until it is back.
#include "world/QuickSand.hpp"

#include "platform/physics/RigidBody.hpp"
#include "player/KeyBoardController.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using ellor::KeyBoardController;
using ellor::QuickSand;
using nlohmann::json;

namespace {

constexpr float kFrame = 1 / 60.0f;

// Ground left of x = -1.5 and right of 1.5; between them, "Sand" (3 × 2, its top at 0), a kinematic
// block tagged "QuickSand" whose gravity scale sinks it slowly. The hero starts on the left ground.
std::unique_ptr<Harness> BesideTheSand() {
    auto game = std::make_unique<Harness>();
    AddHeroEffects(*game);
    const json sand = {{"name", "Sand"},
                       {"tag", "QuickSand"},
                       {"layer", "Ground"},
                       {"position", {0, -1}},
                       {"components",
                        {{{"type", "RigidBody"},
                          {"bodyType", "Kinematic"},
                          {"gravityScale", 0.3f},
                          {"freezeRotation", true}},
                         {{"type", "BoxCollider"}, {"size", {2.96f, 2}}},
                         {{"type", "QuickSand"}}}}};
    game->LoadSceneJson(SceneWith({GroundBox("Left", -6.5f, 0, 10), GroundBox("Right", 6.5f, 0, 10), sand,
                                   PassPlatforms(60, 3, 2), HeroWithHealth({.x = -2.5f, .y = 0.01f}),
                                   LevelCanvas(), GameOverCanvas()}));
    GiveHeroParameters(*game, "Ellor");
    return game;
}

float SandY(Harness& game) {
    return game.Object("Sand").transform.Position().y;
}

} // namespace

TEST(QuickSand, SlowsTheHeroSinksUnderItAndRisesBackWhenItLeaves) {
    auto game = BesideTheSand();
    auto& mover = game->Find<KeyBoardController>("Ellor");
    auto& sand = game->Find<QuickSand>("Sand");
    auto& sandBody = game->Find<RigidBody>("Sand");
    game->input.Press(Key::D);
    ASSERT_TRUE(game->RunUntil([&] { return !sandBody.IsKinematic(); }, 120)) << "walked onto it";
    EXPECT_EQ(mover.speed, 1);
    game->Frames(20);
    EXPECT_LT(SandY(*game), -1.01f) << "sinking";
    EXPECT_NEAR(game->Find<RigidBody>("Ellor").Velocity().x, 1, 0.05f) << "wading at 1";
    game->input.Release(Key::D);
    game->Frames(40);

    // Off onto the right ground: speed back to 4, the sand rises at 20 a second to exactly its place.
    game->Object("Ellor").transform.SetPosition(Vec3(3, 0.01f, 0));
    ASSERT_TRUE(game->RunUntil([&] { return sand.moveingBack; }, 10));
    EXPECT_EQ(mover.speed, 4);
    EXPECT_TRUE(sandBody.IsKinematic());
    EXPECT_EQ(sandBody.Velocity(), Vec2(0, 0));
    const float low = SandY(*game);
    game->Frame();
    EXPECT_NEAR(SandY(*game) - low, 20 * kFrame, 1e-4f);
    ASSERT_TRUE(game->RunUntil([&] { return !sand.moveingBack; }, 60));
    EXPECT_EQ(game->Object("Sand").transform.Position(), Vec3(0, -1, 0));
}

// Back on while it rises: it goes on rising and only sinks again for a landing once it is back.
TEST(QuickSand, SteppingBackOnWhileItRisesSinksNothingUntilItIsBack) {
    auto game = BesideTheSand();
    auto& sand = game->Find<QuickSand>("Sand");
    auto& sandBody = game->Find<RigidBody>("Sand");
    game->Object("Ellor").transform.SetPosition(Vec3(0, 0.01f, 0));
    game->RunFor(1.5f); // sinks about 3.3 units
    game->Object("Ellor").transform.SetPosition(Vec3(3, 0.01f, 0));
    ASSERT_TRUE(game->RunUntil([&] { return sand.moveingBack; }, 10));
    game->Frames(3);
    ASSERT_LT(SandY(*game), -2) << "still well below";
    game->Object("Ellor").transform.SetPosition(Vec3(0, SandY(*game) + 1.01f, 0));
    game->Frames(2);
    EXPECT_TRUE(sandBody.IsKinematic()) << "no sinking while it rises";
    EXPECT_TRUE(sand.moveingBack);
    ASSERT_TRUE(game->RunUntil([&] { return !sand.moveingBack; }, 60));
    EXPECT_EQ(game->Object("Sand").transform.Position(), Vec3(0, -1, 0));
    game->Frames(3);
    EXPECT_NEAR(game->Object("Ellor").transform.Position().y, 0, 0.05f) << "lifted with it, standing on it";
    // A fresh landing sinks it again.
    game->Object("Ellor").transform.SetPosition(Vec3(3, 0.01f, 0));
    game->Frames(5);
    game->Object("Ellor").transform.SetPosition(Vec3(0, 0.01f, 0));
    game->Frames(3);
    EXPECT_FALSE(sandBody.IsKinematic());
}
