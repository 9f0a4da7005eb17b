// The boss trigger wakes its boss (and the wall behind the hero, when there is one) the first
// time the hero walks in, and only the hero.
#include "enemies/BossTrigger.hpp"

#include "WalkerKit.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

namespace {

std::unique_ptr<Harness> Start(bool withWall) {
    auto game = std::make_unique<Harness>();
    json trigger = {{"type", "BossTrigger"}, {"_boss", "/Boss"}};
    if (withWall) {
        trigger["_bossBackWall"] = "/BackWall";
    }
    const json components = {{{"type", "BoxCollider"}, {"size", {2, 4}}, {"isTrigger", true}}, trigger};
    game->LoadSceneJson(SceneWith(
        {GroundBox("Ground", 0, 0, 60),
         PassPlatforms(30, 3, 2),
         Hero({.x = -5}),
         {{"name", "Arena"}, {"position", {0, 2}}, {"components", components}},
         {{"name", "Boss"}, {"active", false}},
         {{"name", "BackWall"}, {"active", false}},
         {{"name", "Crate"},
          {"position", {0, 8}},
          {"components", {{{"type", "RigidBody"}}, {{"type", "BoxCollider"}, {"size", {0.5, 0.5}}}}}}}));
    game->Frame();
    return game;
}

void WalkHeroTo(Harness& game, float x) {
    game.Object("Ellor").transform.SetPosition(Vec3(x, 0, 0));
    game.Frames(3);
}

} // namespace

TEST(BossTrigger, TheHerosFirstEntryWakesTheBossAndClosesTheWallBehind) {
    for (const bool withWall : {true, false}) {
        SCOPED_TRACE(withWall ? "with a back wall" : "without one");
        auto game = Start(withWall);
        game->RunFor(1.5f); // a crate falls through the area: not the hero
        EXPECT_FALSE(game->Object("Boss").ActiveSelf());
        WalkHeroTo(*game, 0);
        EXPECT_TRUE(game->Object("Boss").ActiveSelf());
        EXPECT_EQ(game->Object("BackWall").ActiveSelf(), withWall);
        EXPECT_FALSE(game->Find<BoxCollider>("Arena").Enabled()) << "it fires once";
        // Out and back in: the boss was put away meanwhile and stays away.
        WalkHeroTo(*game, -5);
        game->Object("Boss").SetActive(false);
        WalkHeroTo(*game, 0);
        EXPECT_FALSE(game->Object("Boss").ActiveSelf());
        EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
    }
}
