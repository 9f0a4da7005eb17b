// Enemy shots: each kind's flight and lifetime, what ends it, how it hurts the hero, the poison
// panel lit and switched off again, meeting the hero's own shot, arrows' arcs, and contact poison.
#include "EnemyKit.hpp"
#include "enemies/ArcherBullet.hpp"
#include "enemies/ArrowAllies.hpp"
#include "enemies/EnemyPoisonBullet.hpp"
#include "enemies/PoisonEnemyAttack.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using namespace ellor::testing;
using nlohmann::json;

namespace {

constexpr Vec3 kHeroHeight(0, 0.8f, 0); // the middle of the hero's body
constexpr Vec3 kTurnedLeft(0, 180, 0);

// Runs frames of `step` until the object is gone; returns how long it lived from now.
float LifeLeft(Harness& game, SceneObject& object, float step = 0.05f, float limit = 10) {
    // The handle turns false once the object is destroyed, which a plain reference could not tell.
    // The frame in which it goes is counted, so the result can be up to one step too long; an
    // object that never goes gives about the limit.
    Ref<SceneObject> handle(object);
    float lived = 0;
    while (handle && lived < limit) {
        game.Frame(step);
        lived += step;
    }
    return lived;
}

// A stand-in for an ally an arrow hurts (King Ella's health, later), writing "<damage>@<object>".
struct AllyHits {
    std::vector<std::string> lines;
};
// Notes each hit in the run's AllyHits list, so a test can check the amount, the target and the
// number of hits at once.
class TestAlly final : public Component {
public:
    void TakeDamage(int damage) {
        Context().Static<AllyHits>().lines.push_back(std::to_string(damage) + "@" + Object().name);
    }
};
// Runs while statics are initialised, before a test loads a scene, so the type name
// TestEnemiesAlly can be used in scene JSON and in the arrow's table. The constant itself is not
// read, hence maybe_unused.
[[maybe_unused]] const bool allyRegistered =
    RegisterType<TestAlly>("TestEnemiesAlly", [](TypeBuilder<TestAlly>& type) {
        type.Operation("TakeDamage", &TestAlly::TakeDamage);
    });

TEST(EnemyShot, EveryKindSetsOffAlongItsFacingAndLivesItsLifetime) {
    struct Case {
        const char* kind;
        float speed; // construction defaults
        float lifetime;
    };
    const Case cases[] = {
        {"EnemyPoisonBullet", 5, 4}, {"SmMushBullet", 0, 1}, {"SkeletRMageBullet", 5, 4},
        {"JesterBullet", 5, 4},      {"ArcherBullet", 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto game = Start({.withHero = false});
        game->Context().random.QueueFloat(0.1f); // an arrow's gravity: it stays in the air 4 s
        SceneObject& shot = Spawn(*game, EnemyShot(c.kind), Vec3(0, 20, 0), kTurnedLeft);
        game->Frame(0.05f);
        EXPECT_NEAR(shot.GetComponent<RigidBody>()->Velocity().x, -c.speed, 1e-4f);
        // One 0.05 s frame ran before the count began, so it is added back. The tolerance is one
        // step plus a little for rounding, as the end of a lifetime is seen only on a whole frame.
        EXPECT_NEAR(LifeLeft(*game, shot) + 0.05f, c.lifetime, 0.051f);
    }
}

TEST(EnemyShot, TheSceneSetsSpeedAndLifetime) {
    auto game = Start({.withHero = false});
    SceneObject& spore = Spawn(*game, EnemyShot("SmMushBullet", {{"speed", 3}, {"TimeToLive", 2}}),
                               Vec3(0, 20, 0), Vec3(0, 0, 90));
    game->Frame(0.05f);
    const Vec2 velocity = spore.GetComponent<RigidBody>()->Velocity();
    EXPECT_NEAR(velocity.x, 0, 1e-4f);
    EXPECT_NEAR(velocity.y, 3, 1e-4f) << "turned a quarter, it flies up";
    EXPECT_NEAR(LifeLeft(*game, spore) + 0.05f, 2, 0.051f);
}

TEST(EnemyShot, WhatEndsItOnTheWay) {
    struct Case {
        const char* name;
        const char* kind;
        json obstacle;
        bool ends;
    };
    const json wall = {{"name", "Wall"}, // solid, on the ground layer
                       {"tag", "Wall"},
                       {"layer", "Ground"},
                       {"position", {2, 1.5f}},
                       {"components", {{{"type", "BoxCollider"}, {"size", {0.5, 3}}}}}};
    const json checkpoint = Zone("CheckPoint", "Untagged", "Default", 2, 0.8f, 0.5f, 2);
    const Case cases[] = {
        {"a poison bullet passes through a wall", "EnemyPoisonBullet", wall, false},
        {"a spore passes through a wall", "SmMushBullet", wall, false},
        {"a mage bolt ends at a wall", "SkeletRMageBullet", wall, true},
        {"a jester ball ends at a checkpoint's trigger", "JesterBullet", checkpoint, true},
        {"an arrow ends at a wall", "ArcherBullet", wall, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Start({.withHero = false, .more = {c.obstacle}});
        game->Context().random.QueueFloat(0.1f); // an arrow's gravity, if it is one
        Ref<SceneObject> shot(
            Spawn(*game, EnemyShot(c.kind, {{"speed", 5}, {"TimeToLive", 2}}), kHeroHeight));
        // 0.8 s at speed 5 covers 4 units, well within the 2 s lifetime, so a shot that is gone
        // was ended by the obstacle and one that is left has crossed it.
        game->RunFor(0.8f); // past x = 2, on to 4
        EXPECT_EQ(!shot, c.ends);
        if (shot) {
            EXPECT_GT(shot->transform.Position().x, 3.5f);
        }
    }
}

TEST(EnemyShot, WoundingKindsTakeTheirDamageOnceAndEnd) {
    for (const char* kind : {"SkeletRMageBullet", "JesterBullet", "ArcherBullet"}) {
        SCOPED_TRACE(kind);
        auto game = Start();
        game->Context().random.QueueFloat(0.1f);
        Ref<SceneObject> shot(Spawn(*game, EnemyShot(kind, {{"damage", 2}}), kHeroHeight));
        // At speed 5 the hero at x = 3 is reached in about 0.6 s. 6 hearts less a damage of 2
        // leave 4, and one PlayerDamage effect shows that it was a single hit.
        game->RunFor(1.0f);
        EXPECT_EQ(Hearts(*game), 4);
        EXPECT_EQ(CountObjects(*game, "PlayerDamage"), 1);
        EXPECT_FALSE(shot);
        EXPECT_FALSE(PanelLit(*game));
    }
}

TEST(EnemyShot, APoisonBulletPoisonsFliesOnAndIsHarmlessForThreeSeconds) {
    auto game = Start();
    // Speed 0 keeps the shot on the hero and 10 s outlasts the test, so the hits depend only on
    // entries and on the cooldown.
    SceneObject& shot =
        Spawn(*game, EnemyShot("EnemyPoisonBullet", {{"speed", 0}, {"TimeToLive", 10}}), Vec3(3, 0.8f, 0));
    auto& bullet = *shot.GetComponent<ellor::EnemyPoisonBullet>();
    Collider& hitBox = *shot.GetComponent<Collider>();
    // Poisoning comes with entering the trigger, so the overlap has to be broken for a frame
    // before it can count again. Two frames afterwards give the new contact time to be reported.
    const auto reEnter = [&] {
        hitBox.SetEnabled(false);
        game->Frame();
        hitBox.SetEnabled(true);
        game->Frames(2);
    };
    game->Frames(2);
    EXPECT_EQ(Hearts(*game), 5);
    EXPECT_EQ(CountObjects(*game, "PlayerPoisonDamage"), 1);
    EXPECT_FALSE(bullet.isDamage);
    EXPECT_EQ(CountObjects(*game, "PlayerDamage"), 0) << "poison, not a wound";

    game->RunFor(2.5f);
    reEnter();
    EXPECT_EQ(Hearts(*game), 5) << "still disarmed 2.5 s after its hit";

    // About 3.1 s have now passed since the first hit. The blocked entry at 2.5 s must not have
    // restarted the timer, and re-arming must not hurt a hero who is already inside, or isDamage
    // would be false here.
    game->RunFor(0.6f);
    EXPECT_TRUE(bullet.isDamage) << "re-armed 3 s after its hit";
    EXPECT_FLOAT_EQ(bullet.damageTime, 3);
    reEnter();
    EXPECT_EQ(Hearts(*game), 4);
    EXPECT_TRUE(Ref<SceneObject>(shot)) << "hits never end it";
}

TEST(EnemyShot, ASporePoisonsAtEveryEntry) {
    auto game = Start();
    SceneObject& spore = Spawn(*game, EnemyShot("SmMushBullet", {{"speed", 0}}), Vec3(3, 0.8f, 0));
    Collider& hitBox = *spore.GetComponent<Collider>();
    game->Frames(2);
    // There is no cooldown to wait for: breaking the overlap for one frame and entering again
    // takes the second heart, 6 to 5 to 4. It all has to fit in the default lifetime of 1 s.
    hitBox.SetEnabled(false);
    game->Frame();
    hitBox.SetEnabled(true);
    game->Frames(2);
    EXPECT_EQ(Hearts(*game), 4) << "two entries within its one-second life";
}

TEST(EnemyShot, ThePoisonPanelIsFoundWhileUnlitAndGoesDarkAfterTheKindsTime) {
    struct Case {
        const char* name;
        const char* kind;
        float lifetime;
        float litFor;
    };
    const Case cases[] = {
        {"poison bullet: 1 s", "EnemyPoisonBullet", 4, 1.0f},
        {"spore: 0.8 s", "SmMushBullet", 2, 0.8f},
        // The switch-off outlives the shot: lit in its last moments, the panel still goes dark.
        {"poison bullet that ends first", "EnemyPoisonBullet", 0.3f, 1.0f},
        {"spore that ends first", "SmMushBullet", 0.3f, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Start();
        // The panel starts inactive, so the shot has to find an object that is switched off before
        // it can light it.
        ASSERT_FALSE(PanelLit(*game));
        Spawn(*game, EnemyShot(c.kind, {{"speed", 0}, {"TimeToLive", c.lifetime}}), Vec3(3, 0.8f, 0));
        game->Frame(0.02f);
        game->Frame(0.02f);
        ASSERT_EQ(Hearts(*game), 5);
        ASSERT_TRUE(PanelLit(*game));
        // For a time of 1 s the checks fall 0.94 s and 1.09 s after the spawn: the two 0.02 s
        // frames, then 0.9 s, then 0.15 s. They bracket the switch-off whichever of the two frames
        // lit the panel.
        game->RunFor(c.litFor - 0.1f);
        EXPECT_TRUE(PanelLit(*game)) << "still lit just before its time";
        game->RunFor(0.15f);
        EXPECT_FALSE(PanelLit(*game));
        EXPECT_TRUE(FailedCallbacks(*game).empty()) << ::testing::PrintToString(FailedCallbacks(*game));
    }
}

TEST(EnemyShot, MeetingTheHerosShot) {
    struct Case {
        const char* name;
        const char* kind;
        bool ultimate;
        bool heroShotGoesOn;
        bool enemyShotGoesOn;
    };
    const Case cases[] = {
        {"a poison bullet stops the hero's shot and flies on", "EnemyPoisonBullet", false, false, true},
        {"a mage bolt and the hero's shot end each other", "SkeletRMageBullet", false, false, false},
        {"an ultimate shot flies on, a mage bolt still ends", "SkeletRMageBullet", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Start({.withHero = false});
        // The shots live 3 s and 4 s and the run lasts 0.7 s, so one that is gone was ended by the
        // meeting. Handles are needed because either may be destroyed.
        Ref<SceneObject> mine(Spawn(
            *game, HeroShot({{"speed", 5}, {"TimeToLive", 3}, {"ultimate", c.ultimate}}), Vec3(0, 5, 0)));
        Ref<SceneObject> theirs(Spawn(*game, EnemyShot(c.kind), Vec3(4, 5, 0), kTurnedLeft));
        game->RunFor(0.7f); // they meet at x = 2 after 0.4 s
        EXPECT_EQ(bool(mine), c.heroShotGoesOn);
        EXPECT_EQ(bool(theirs), c.enemyShotGoesOn);
        if (theirs) {
            EXPECT_LT(theirs->transform.Position().x, 1.0f);
        }
    }
}

TEST(EnemyShot, ArrowsFallAlongTheirOwnArcsAndPointAlongTheirFlight) {
    struct Case {
        const char* name;
        bool onTower;
        float most;
    };
    const Case cases[] = {{"from a tower", true, 2.0f}, {"from the ground", false, 0.4f}};
    float meanDrop[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        auto game = Start({.withHero = false});
        std::vector<Ref<SceneObject>> arrows;
        constexpr int kArrows = 40;
        for (int n = 0; n < kArrows; ++n) {
            // Each arrow starts half a unit above the last, from 30 up to 49.5, and its drop is
            // later measured from its own start. Gravity can be read straight away because the
            // created callbacks have run when Spawn returns.
            arrows.emplace_back(Spawn(*game, EnemyShot("ArcherBullet", {{"_archerOnTower", c.onTower}}),
                                      Vec3(0, 30 + 0.5f * n, 0)));
            const float gravity = arrows.back()->GetComponent<RigidBody>()->GravityScale();
            EXPECT_GE(gravity, 0.1f);
            EXPECT_LE(gravity, c.most);
        }
        game->RunFor(0.5f);
        for (int n = 0; n < kArrows; ++n) {
            const Vec2 velocity = arrows[n]->GetComponent<RigidBody>()->Velocity();
            ASSERT_LT(velocity.y, 0) << "every arrow drops";
            const float flight = std::atan2(velocity.y, velocity.x) * 57.29578f;
            const float pointing = arrows[n]->transform.EulerAngles().z;
            // The same direction may come as 350 or as -10 degrees; the remainder by 360 turns
            // such a difference into 0.
            EXPECT_NEAR(std::remainder(pointing - flight, 360.0f), 0, 1.0f) << "points along its flight";
            EXPECT_NEAR(arrows[n]->GetComponent<ellor::ArcherBullet>()->angle, flight, 1.0f);
            meanDrop[i] += (30 + 0.5f * n - arrows[n]->transform.Position().y) / kArrows;
        }
    }
    // The middles of the two gravity ranges are 1.05 and 0.25, about four to one, so asking for
    // twice the drop leaves room for chance over 40 arrows each.
    EXPECT_GT(meanDrop[0], 2 * meanDrop[1]) << "tower arrows fall more steeply on average";
}

TEST(EnemyShot, AnArrowAlsoHurtsTheAlliesOnItsTable) {
    auto game = Start({.withHero = false,
                       .more = {json{{"name", "Ally"},
                                     {"layer", "Ally"},
                                     {"position", {2, 5}},
                                     {"components",
                                      {{{"type", "BoxCollider"}, {"size", {0.6, 1.6}}, {"isTrigger", true}},
                                       {{"type", "TestEnemiesAlly"}}}}}}});
    ellor::ArrowAllies::Of(game->Context()).rows = {{"TestEnemiesAlly", false}};
    game->Context().random.QueueFloat(0.1f);
    Ref<SceneObject> arrow(Spawn(*game, EnemyShot("ArcherBullet", {{"damage", 3}}), Vec3(0, 5, 0)));
    game->RunFor(0.6f);
    // The ally at x = 2 is met after less than 0.4 s. A list of exactly one line shows the damage
    // of 3 arriving once.
    EXPECT_EQ(game->Context().Static<AllyHits>().lines, (std::vector<std::string>{"3@Ally"}));
    EXPECT_FALSE(arrow);
}

TEST(EnemyShot, ASnailMarkerNeitherFliesNorHurts) {
    auto game = Start();
    const json marked = {{"name", "SnailShot"},
                         {"tag", "BulletEnemy"},
                         {"layer", "EnemyBullet"},
                         {"components",
                          {{{"type", "RigidBody"}, {"gravityScale", 0}},
                           {{"type", "CircleCollider"}, {"radius", 0.1}, {"isTrigger", true}},
                           {{"type", "SnailBullet"}}}}};
    Ref<SceneObject> shot(Spawn(*game, marked, Vec3(3, 0.8f, 0)));
    game->RunFor(1.0f);
    EXPECT_TRUE(shot);
    EXPECT_EQ(shot->transform.Position().x, 3.0f);
    EXPECT_EQ(Hearts(*game), 6);
}

// A poisonous walker's body, solid, pressed against the hero's right side.
json PoisonousBody(float heroX) {
    // 0.3 is half the hero's width and 0.25 half of this box; the 0.02 makes them overlap. For a
    // hero at 3 the centre is 3.53 and the left side 3.28, just inside the hero's right side at
    // 3.3.
    return {
        {"name", "Poisoner"},
        {"tag", "Enemy"},
        {"layer", "Enemy"},
        {"position", {heroX + 0.3f + 0.25f - 0.02f, 0.8f}},
        {"components", {{{"type", "BoxCollider"}, {"size", {0.5, 1.6}}}, {{"type", "PoisonEnemyAttack"}}}}};
}

TEST(ContactPoison, PoisonsAtContactThenOncePerSecond) {
    auto game = Start({.more = {PoisonousBody(3)}});
    // 2.5 s stops halfway between the poisonings at 2 s and 3 s, so small timing shifts do not
    // change the count.
    game->RunFor(2.5f);
    EXPECT_EQ(CountObjects(*game, "PlayerPoisonDamage"), 3) << "at contact, after 1 s and after 2 s";
    EXPECT_EQ(Hearts(*game), 3);
    EXPECT_EQ(CountObjects(*game, "PlayerDamage"), 0);
}

TEST(ContactPoison, SwitchesThePanelOffASecondAfterEachPoisoning) {
    auto game = Start({.more = {PoisonousBody(3)}});
    ASSERT_TRUE(game->RunUntil([&] { return Hearts(*game) == 5; }, 10));
    ASSERT_TRUE(PanelLit(*game));
    // Switching the poisoner off ends the contact before a second poisoning could light the panel
    // again, and the pending switch-off has to happen without it. The panel is checked at 0.8 s
    // and 1.1 s, on either side of 1 s.
    game->Object("Poisoner").SetActive(false); // the hero steps away
    game->RunFor(0.8f);
    EXPECT_TRUE(PanelLit(*game));
    game->RunFor(0.3f);
    EXPECT_FALSE(PanelLit(*game));
}

TEST(ContactPoison, NothingButTheHeroIsPoisoned) {
    const json crate = {
        {"name", "Crate"},
        {"position", {3, 0.5f}},
        {"components", {{{"type", "RigidBody"}}, {{"type", "BoxCollider"}, {"size", {1, 1}}}}}};
    // The crate reaches from 2.5 to 3.5 and the poisoner begins at 3.28, so they touch from the
    // start. An isDamage still true shows that this contact did not start the cooldown.
    auto game = Start({.withHero = false, .more = {crate, PoisonousBody(3)}});
    game->RunFor(1.0f);
    EXPECT_TRUE(game->Find<ellor::PoisonEnemyAttack>("Poisoner").isDamage) << "still armed";
    EXPECT_TRUE(FailedCallbacks(*game).empty()) << ::testing::PrintToString(FailedCallbacks(*game));
}

} // namespace
