// The enemy health pattern on the melee and ranged enemies: the bar shown on the first hit, the
// hurt trigger and the provoked chase, and the death (effect, one loot roll, the whole enemy
// removed) happening once however many shots arrive in the same step. The hero's own projectile
// reaches both kinds through the damage table.
#include "WalkerKit.hpp"
#include "enemies/Enemy.hpp"
#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyRange.hpp"
#include "enemies/RangeHealth.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneLoader.hpp"
#include "platform/ui/Slider.hpp"
#include "player/Bullet.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::Bullet;
using ellor::Enemy;
using ellor::EnemyHealth;
using ellor::EnemyRange;
using ellor::HitPoints;
using ellor::RangeHealth;
using nlohmann::json;

namespace {

// The merge in Vision swaps the whole layer list, so an empty array leaves the sensor nothing to
// meet. A chase in these tests then has to come from a hit, not from a sighting.
const json kBlind = {{"layerMask", json::array()}};
const json kStill = {{"patrolSpeed", 0}, {"chasingSpeed", 0}};
const json kShooterStill = {{"patrolSpeed", 0}}; // a ranged enemy never moves in a chase
// A chance of 100 and a single table entry take the luck out of the roll: one roll gives one coin,
// so the number of "Coin" objects tells how many rolls were made.
const json kAlwaysACoin = {{"dropChance", 100},
                           {"LootTable", {{{"name", "coin"}, {"item", "test/Coin"}, {"dropRarity", 1}}}}};

std::unique_ptr<Harness> Start(std::vector<json> objects) {
    auto game = std::make_unique<Harness>();
    AddEnemyStandIns(*game);
    objects.push_back(GroundBox("Ground", 0, 0, 60));
    json scene = {{"format", 1}, {"objects", objects}};
    game->LoadSceneJson(scene.dump());
    // A scene may hold either walker or both, so an absent one is passed over before its animator
    // is looked up.
    for (const char* name : {"Grunt", "Shooter"}) {
        if (game->GetScene().Find(name)) {
            GiveEnemyParameters(*game, name);
        }
    }
    game->Frame();
    return game;
}

// The hero's basic Poison shot, flying right from (x, y).
Bullet& HeroShot(Harness& game, float x, float y) {
    // The template must carry a Bullet, as the component is dereferenced unchecked. The returned
    // reference belongs to a scene object, so read what you need from it before running frames in
    // which the shot may hit and go.
    const TemplateRef shot = game.Context().Assets().LoadTemplate("projectiles/VenomBolt");
    SceneObject& bolt = Instantiate(game.GetScene(), *shot, Vec3(x, y, 0), Quat(1, 0, 0, 0));
    return *bolt.GetComponent<Bullet>();
}

} // namespace

// Damage is dealt by direct calls with no frame between them, which separates what a hit does at
// once from what waits for the end of the frame.
TEST(EnemyHealth, TheFirstHitShowsTheBarHurtsAndProvokesTheSecondKillsOnce) {
    auto game = Start({StandingHero(-10), MeleeWalker({.x = 3,
                                                       .enemy = kStill,
                                                       .health = {{"explosion_vector_y", 0}},
                                                       .loot = kAlwaysACoin,
                                                       .vision = kBlind})});
    EnemyHealth& health = game->Find<EnemyHealth>("Grunt");
    Animator& anim = game->Find<Animator>("Grunt");
    Slider& bar = game->Find<Slider>("Grunt/Bar/Slider");
    // No total is given, so this also pins the default of 2. The bar shows the share that is left:
    // 2 of 2 reads 1, and after one point of damage 1 of 2 reads 0.5.
    EXPECT_FLOAT_EQ(health._health, 2);
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    EXPECT_FALSE(game->Object("Grunt/Bar").ActiveSelf()) << "hidden until hit";

    health.TakeDamage(1);
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    EXPECT_TRUE(game->Object("Grunt/Bar").ActiveSelf());
    EXPECT_TRUE(anim.IsTriggerSet("takeDamage"));
    // The sensor is blind here, so the hit itself must have set this.
    EXPECT_TRUE(game->Find<Enemy>("Grunt").isChasingPlayer);
    EXPECT_EQ(CountObjects(*game, "Explosion1"), 0);

    // The Ref is taken before the killing hit because it can still be tested once the object is
    // gone. The plain references above, health among them, must not be used after the next frame.
    Ref<SceneObject> walker(game->Object("Grunt"));
    health.TakeDamage(1);
    // Effect and coin are expected straight after the call, while the enemy itself stays until the
    // frame ends.
    EXPECT_EQ(CountObjects(*game, "Explosion1"), 1);
    EXPECT_EQ(CountObjects(*game, "Coin"), 1);
    game->Frame();
    EXPECT_FALSE(walker) << "the whole enemy is gone at the end of the frame";
    // Counted again after the frame, since a death handled a second time during it would leave two
    // effects.
    EXPECT_EQ(CountObjects(*game, "Explosion1"), 1);
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
}

TEST(EnemyHealth, TheDeathEffectIsTheNamedOneAtItsHeightAboveTheEnemy) {
    struct Case {
        const char* name;
        json fields;
        const char* effect;
        float above;
    };
    const Case cases[] = {
        {"default", json::object(), "Explosion1", 0},
        {"named effect raised by 2",
         {{"explosionColor", "Explosion2"}, {"explosion_vector_y", 2}},
         "Explosion2",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases are const, so each works on a copy. A total of 1 makes the single hit below
        // the killing one.
        json fields = c.fields;
        fields["totalHealth"] = 1;
        auto game = Start(
            {StandingHero(-10), MeleeWalker({.x = 3, .enemy = kStill, .health = fields, .vision = kBlind})});
        const Vec3 at = game->Object("Grunt").transform.Position();
        game->Find<EnemyHealth>("Grunt").TakeDamage(1);
        ASSERT_EQ(CountObjects(*game, c.effect), 1);
        const Vec3 effect = game->Object(c.effect).transform.Position();
        // Heights are compared with the position measured before the hit, not with a fixed number,
        // so slight settling on the ground does not matter. With the centre near 0.6 the raised
        // effect is expected near 2.6.
        EXPECT_NEAR(effect.x, at.x, 1e-4f);
        EXPECT_NEAR(effect.y, at.y + c.above, 1e-4f);
    }
}

TEST(EnemyHealth, SeveralShotsInOneStepKillOnceWithOneEffectAndOneLootRoll) {
    for (const char* kind : {"melee", "ranged"}) {
        SCOPED_TRACE(kind);
        // Compared as a std::string because == on two char pointers would compare addresses, not
        // text.
        const bool melee = std::string(kind) == "melee";
        json walker = melee ? MeleeWalker({.x = 3, .enemy = kStill, .loot = kAlwaysACoin, .vision = kBlind})
                            : RangedWalker({.x = 3, .range = kShooterStill, .vision = kBlind});
        // RangedParts has no loot field, so the coin table is written into the finished
        // description, in the component whose type is "EnemyLoot".
        if (!melee) {
            for (json& component : walker["components"]) {
                if (component["type"] == "EnemyLoot") {
                    component.update(kAlwaysACoin);
                }
            }
        }
        auto game = Start({StandingHero(-10), walker});
        const char* name = melee ? "Grunt" : "Shooter";
        Ref<SceneObject> enemy(game->Object(name));
        // Looking up HitPoints works for both EnemyHealth and RangeHealth, so the rest of the loop
        // need not know the kind.
        HitPoints& health = *enemy->GetComponent<HitPoints>();
        // A fan of three shots, all entering the enemy in the same physics step.
        for (int i = 0; i < 3; ++i) {
            // The shots share x = 2.2 and differ just in height: 0.6, 0.65 and 0.7. The box spans
            // 2.6 to 3.4 across and 0 to 1.2 up, so all three face the same flat side at the same
            // distance.
            HeroShot(*game, 2.2f, 0.6f + 0.05f * static_cast<float>(i));
        }
        // Written over the defaults, 2 for melee and 6 for ranged, so that the first shot to land
        // is already enough and the other two arrive at a dying enemy.
        health._health = 1;
        game->RunFor(0.3f);
        EXPECT_FALSE(enemy);
        EXPECT_EQ(CountObjects(*game, "Explosion1"), 1);
        EXPECT_EQ(CountObjects(*game, "Coin"), 1);
    }
}

// The two enemies stand 10 apart in height and each shot starts level with the centre of its own
// target, so neither can meet the other's. The melee one gets 10 points instead of 2 to leave room
// for the damage to be measured.
TEST(EnemyHealth, TheHerosShotHurtsMeleeAndRangedEnemiesThroughTheDamageTable) {
    auto game =
        Start({StandingHero(-10),
               MeleeWalker({.x = 3, .enemy = kStill, .health = {{"totalHealth", 10}}, .vision = kBlind}),
               RangedWalker({.x = 3, .top = 10, .range = kShooterStill, .vision = kBlind})});
    game->Find<EnemyRange>("Shooter").UpdateTarget();
    // Read at once, before any frame can remove the shot. Taking the figure from the projectile
    // keeps the expected healths right when its damage is retuned, as long as both enemies survive
    // it.
    const int damage = HeroShot(*game, 1, 0.6f).damage;
    HeroShot(*game, 1, 10.6f);
    game->RunFor(0.5f);
    EnemyHealth& melee = game->Find<EnemyHealth>("Grunt");
    RangeHealth& ranged = game->Find<RangeHealth>("Shooter");
    EXPECT_FLOAT_EQ(melee._health, 10.0f - static_cast<float>(damage));
    EXPECT_FLOAT_EQ(ranged._health, 6.0f - static_cast<float>(damage)) << "a ranged enemy has 6 by default";
    EXPECT_TRUE(game->Find<Enemy>("Grunt").isChasingPlayer);
    EXPECT_TRUE(game->Find<EnemyRange>("Shooter").isChasingPlayer);
    EXPECT_TRUE(game->Object("Shooter/Bar").ActiveSelf());
}
