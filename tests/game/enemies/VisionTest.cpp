// The vision sensor: it sees along its owner's facing only, the first thing on its mask hides what
// is behind it, a sighting of the hero stores the hero and renews the chase, and losing sight ends
// the chase after the chase time.
#include "WalkerKit.hpp"
#include "enemies/Enemy.hpp"
#include "enemies/EnemyVision.hpp"
#include "platform/core/RunContext.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::Enemy;
using ellor::EnemyVision;
using nlohmann::json;

namespace {

// A walker at 0 that stands while chasing, so the geometry stays put.
std::unique_ptr<Harness> Start(std::vector<json> objects, bool facingRight = true) {
    auto game = std::make_unique<Harness>();
    AddEnemyStandIns(*game);
    objects.push_back(GroundBox("Ground", 0, 0, 60));
    objects.push_back(MeleeWalker({.x = 0, .enemy = {{"chasingSpeed", 0}, {"patrolSpeed", 0}}}));
    json scene = {{"format", 1}, {"objects", objects}};
    game->LoadSceneJson(scene.dump());
    GiveEnemyParameters(*game, "Grunt");
    // Set between the load and the first frame so that the first sweep already looks the chosen
    // way. Set later, a sighting made with the default facing could start a chase that outlasts
    // the turn.
    game->Find<Enemy>("Grunt").isFacingRight = facingRight;
    game->Frame();
    return game;
}

Enemy& Walker(Harness& game) {
    return game.Find<Enemy>("Grunt");
}
EnemyVision& Sensor(Harness& game) {
    return game.Find<EnemyVision>("Grunt");
}

} // namespace

// Each case builds a fresh scene, because a chase left over from an earlier one would hide a
// missing sighting.
TEST(EnemyVision, SeesOnlyAlongTheFacingAndNotThroughWhatIsOnItsMask) {
    struct Case {
        const char* name;
        float heroX;
        bool facingRight;
        std::vector<json> more;
        const char* hit; // the object the sweep met, "" for none
        bool chases;
    };
    // Measured from the walker's centre, a circle of radius 0.3 swept 8 far reaches x = 8.3, while
    // a hero at 9.5 begins at 9.2. The wall spans 2.8 to 3.2 and the crate 1.6 to 2.4, both short
    // of the hero's near edge at 4.7. The crate keeps the default tag "Untagged", which shows that
    // blocking depends on the layer.
    const Case cases[] = {
        {"hero in front", 5, true, {}, "Ellor", true},
        {"hero in front, facing left", -5, false, {}, "Ellor", true},
        {"hero right behind", -1.2f, true, {}, "", false},
        {"hero behind, facing left", 1.2f, false, {}, "", false},
        {"hero beyond the sweep", 9.5f, true, {}, "", false},
        {"a wall on the mask hides the hero",
         5,
         true,
         {Block("Wall", 3, 1, 0.4f, 3, "Ground", "Wall")},
         "Wall",
         false},
        {"a wall off the mask does not", 5, true, {Block("Glass", 3, 1, 0.4f, 3, "Default")}, "Ellor", true},
        {"a crate on the mask is seen, provokes nothing and hides the hero",
         5,
         true,
         {Block("Crate", 2, 0.5f, 0.8f, 0.8f, "Ground")},
         "Crate",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<json> objects = c.more;
        objects.push_back(StandingHero(c.heroX));
        auto game = Start(objects, c.facingRight);
        game->Frame();
        EnemyVision& sensor = Sensor(*game);
        const SceneObject* seen = sensor.currentHitObject.Get();
        EXPECT_EQ(seen ? seen->name : "", c.hit);
        EXPECT_EQ(Walker(*game).isChasingPlayer, c.chases);
        EXPECT_EQ(sensor.direction, c.facingRight ? Vec2(1, 0) : Vec2(-1, 0));
        if (c.chases) {
            // Compares addresses, so it must be this very hero and not just an object of the same
            // name.
            EXPECT_EQ(Walker(*game).playerTransform.Get(), &game->Object("Ellor"));
        }
        // A sweep that meets nothing reports its full length, so 8 stands for a clear view and a
        // hit has to lie strictly between 0 and 8.
        if (!seen) {
            EXPECT_FLOAT_EQ(sensor.currentHitDistance, 8);
        } else {
            EXPECT_GT(sensor.currentHitDistance, 0);
            EXPECT_LT(sensor.currentHitDistance, 8);
        }
    }
}

TEST(EnemyVision, AHeroInSightKeepsTheChaseGoingAndItEndsThreeSecondsAfterTheLastSighting) {
    auto game = Start({StandingHero(5)});
    Enemy& walker = Walker(*game);
    // Ten seconds is more than three times the chase time, so a chase started by the first
    // sighting alone would have ended long before.
    game->RunFor(10);
    EXPECT_TRUE(walker.isChasingPlayer) << "renewed every frame the hero is seen";
    game->Object("Ellor").transform.SetPosition(Vec3(5, 30, 0)); // out of sight
    // The sensor needs a frame to sweep again before its fields show that the hero has gone.
    game->Frame();
    EXPECT_EQ(Sensor(*game).currentHitObject.Get(), nullptr);
    EXPECT_FLOAT_EQ(Sensor(*game).currentHitDistance, 8);
    // The two runs bracket the limit: the chase must still hold about 2.9 s after the hero
    // vanished and be over by about 3.1 s.
    game->RunFor(2.9f);
    EXPECT_TRUE(walker.isChasingPlayer);
    game->RunFor(0.2f);
    EXPECT_FALSE(walker.isChasingPlayer);
}
