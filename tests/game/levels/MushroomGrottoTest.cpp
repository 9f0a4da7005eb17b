// Level 3's own spots: the cavern's first crumbling slab stays up for a hero who walks under it or
// knocks its head on it, so the way up to the shelf's chest is still there when the hero climbs.
#include "LevelPilot.hpp"
#include "LevelStart.hpp"
#include "platform/physics/RigidBody.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {
constexpr const char* kFirstSlab = "/Props/Crumble1";
constexpr int kLevel03 = 3;
} // namespace

TEST(MushroomGrotto, TheFirstSlabStaysUpForAHeroWalkingAndJumpingUnderIt) {
    Harness game;
    StartAsCommandLine(game, kLevel03);
    DrawNothing(game);
    LevelPilot p(game);
    ASSERT_TRUE(p.LandOn(6)) << p.Failure();
    // Into the cavern beside the slab, the cavern's beetle and mage out of the way.
    for (const char* enemy : {"/Actors/CavernBeetle", "/Actors/CavernMage"}) {
        game.Object(enemy).SetActive(false);
    }
    game.Object("Ellor").transform.SetPosition({80.5f, 6.05f, 0});
    ASSERT_TRUE(p.LandOn(6)) << p.Failure();
    const Vec2 rests = p.PositionOf(kFirstSlab);

    ASSERT_TRUE(p.RunTo(86)) << "walks under it: " << p.Failure();
    ASSERT_TRUE(p.Stop()) << p.Failure();
    p.Hold(-1);
    ASSERT_TRUE(p.Until(
        "stand under the slab", [&] { return p.Hero().x < rests.x; }, 2))
        << p.Failure();
    ASSERT_TRUE(p.Stop()) << p.Failure();
    p.Jump(); // the head knocks on its underside
    p.Wait(0.3f);
    ASSERT_TRUE(p.LandOn(6)) << p.Failure();
    p.Wait(2); // longer than a landing takes to drop it and remove it

    ASSERT_TRUE(p.Exists(kFirstSlab)) << "the slab is still there";
    EXPECT_NEAR(p.PositionOf(kFirstSlab).x, rests.x, 1e-3f);
    EXPECT_NEAR(p.PositionOf(kFirstSlab).y, rests.y, 1e-3f);
    EXPECT_TRUE(game.Find<RigidBody>(kFirstSlab).IsKinematic());

    // And it still bears the hero who climbs on, then gives way.
    ASSERT_TRUE(p.RunTo(81)) << p.Failure();
    ASSERT_TRUE(p.Stop()) << p.Failure();
    ASSERT_TRUE(p.JumpOnto(81.5f, 83.4f, 8.25f)) << p.Failure();
    ASSERT_TRUE(p.Stop()) << p.Failure();
    p.Wait(0.6f);
    EXPECT_FALSE(p.Exists(kFirstSlab) && game.Find<RigidBody>(kFirstSlab).IsKinematic()) << "it gave way";
}
