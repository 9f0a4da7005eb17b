// The Crystal Cave's enemy templates (assets/templates/enemies) in a small level with the hero: the
// walkers stand on the floor and see the hero ahead of them over it, the beetle's thrust reaches a
// hero standing where its chase halts (and only the thrust does), the toad spits its poison the way
// it has turned, the enemy shots fly and end on time, the sleeping creature blocks the way and only
// twitches, and the controllers take triggers fired every frame without restarting a state.
#include "ContentLevel.hpp"
#include "enemies/BlueSleepHealth.hpp"
#include "enemies/RangeHealth.hpp"
#include "enemies/Walker.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "support/Harness.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace platform;
using namespace platform::testing;
using namespace ellor::testing;
using nlohmann::json;

namespace {

SceneObject* FindNamed(Harness& game, const std::string& name) {
    SceneObject* found = nullptr;
    game.GetScene().VisitAll([&](SceneObject& o) {
        if (!found && o.name == name && !o.IsDestroyed()) {
            found = &o;
        }
        return true;
    });
    return found;
}

// --- The walkers on the floor --------------------------------------------------------------------

struct SightCase {
    const char* name;
    const char* templateName;
    float heroDx; // hero x relative to the walker
    bool seen;
};

void PrintTo(const SightCase& c, std::ostream* out) {
    *out << c.name;
}

class WalkerTemplate : public ::testing::TestWithParam<SightCase> {};

// Its origin (where the sensor sweeps from) rests at the body's middle, 0.45 above the floor, so the
// sweep clears the floor and meets the hero ahead; a hero behind it is not seen.
TEST_P(WalkerTemplate, StandsOnTheFloorAndSeesTheHeroOnlyAhead) {
    const SightCase& c = GetParam();
    auto game = StartLevel({.heroX = 10 + c.heroDx, .objects = {Placed(c.templateName, 10, 1.5f)}});
    SceneObject& walker = game->Object(std::string(c.templateName).substr(8));
    game->RunFor(1.0f);
    EXPECT_NEAR(walker.transform.Position().y, 0.45f, 0.04f) << "resting on the floor";
    EXPECT_EQ(walker.GetComponent<ellor::Walker>()->isChasingPlayer, c.seen);
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

INSTANTIATE_TEST_SUITE_P(Enemies, WalkerTemplate,
                         ::testing::Values(SightCase{"BeetleHeroAhead", "enemies/CrystalBeetle", 4, true},
                                           SightCase{"BeetleHeroBehind", "enemies/CrystalBeetle", -3, false},
                                           SightCase{"ToadHeroAhead", "enemies/GloomToad", 6, true},
                                           SightCase{"ToadHeroBehind", "enemies/GloomToad", -3, false}),
                         [](const ::testing::TestParamInfo<SightCase>& info) {
                             return std::string(info.param.name);
                         });

// --- The beetle's reach --------------------------------------------------------------------------

struct ReachCase {
    const char* name;
    bool thrust; // the hit box the Attack clip moves is there
};

void PrintTo(const ReachCase& c, std::ostream* out) {
    *out << c.name;
}

class BeetleReach : public ::testing::TestWithParam<ReachCase> {};

// The chase halts with the hero 1.2 away, short of touching, so without its thrust the beetle never
// hurts a hero who stands still; with it, it does.
TEST_P(BeetleReach, ItsThrustHurtsAHeroStandingWhereTheChaseHalts) {
    const ReachCase& c = GetParam();
    const json overrides = c.thrust ? json::object() : json{{"Model/HitBox", {{"active", false}}}};
    auto game = StartLevel({.heroX = 3, .objects = {Placed("enemies/CrystalBeetle", 0, 0.45f, overrides)}});
    SceneObject& beetle = game->Object("CrystalBeetle");
    SceneObject& hero = game->Object("Ellor");
    float closest = 100;
    for (int frame = 0; frame < 240; ++frame) {
        game->Frame();
        closest = std::min(closest, std::abs(hero.transform.Position().x - beetle.transform.Position().x));
    }
    EXPECT_TRUE(beetle.GetComponent<ellor::Walker>()->isChasingPlayer);
    EXPECT_GT(closest, 1.1f) << "the chase halts short of the hero";
    if (c.thrust) {
        EXPECT_LT(Hearts(*game), 6);
    } else {
        EXPECT_EQ(Hearts(*game), 6);
    }
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

INSTANTIATE_TEST_SUITE_P(Enemies, BeetleReach,
                         ::testing::Values(ReachCase{"WithItsThrust", true},
                                           ReachCase{"WithoutItsThrust", false}),
                         [](const ::testing::TestParamInfo<ReachCase>& info) {
                             return std::string(info.param.name);
                         });

// --- The toad's spit -----------------------------------------------------------------------------

struct SpitCase {
    const char* name;
    float heroDx;
    bool provokedByAHit; // else it sees the hero
};

void PrintTo(const SpitCase& c, std::ostream* out) {
    *out << c.name;
}

class ToadSpit : public ::testing::TestWithParam<SpitCase> {};

// The muzzle turns with the model, so the blob leaves the mouth towards the hero, flies level and
// poisons the hero it reaches.
TEST_P(ToadSpit, TheBlobLeavesItsMouthTowardsTheHeroAndPoisonsIt) {
    const SpitCase& c = GetParam();
    auto game = StartLevel({.heroX = c.heroDx, .objects = {Placed("enemies/GloomToad", 0, 0.45f)}});
    if (c.provokedByAHit) {
        game->Find<ellor::RangeHealth>("GloomToad").TakeDamage(1);
    }
    ASSERT_TRUE(game->RunUntil([&] { return FindNamed(*game, "PoisonBlob") != nullptr; }, 120));
    game->Frames(2);
    SceneObject& blob = *FindNamed(*game, "PoisonBlob");
    const float toward = c.heroDx > 0 ? 1.0f : -1.0f;
    EXPECT_NEAR(blob.GetComponent<RigidBody>()->Velocity().x, 5 * toward, 0.01f);
    EXPECT_EQ(blob.GetComponent<RigidBody>()->Velocity().y, 0.0f);
    EXPECT_NEAR(blob.transform.Position().x * toward, 0.82f + 0.2f, 0.2f) << "from the mouth";
    game->RunFor(1.2f);
    EXPECT_LT(Hearts(*game), 6) << "poisoned";
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

INSTANTIATE_TEST_SUITE_P(Enemies, ToadSpit,
                         ::testing::Values(SpitCase{"SeenAhead", 5, false},
                                           SpitCase{"HitFromBehind", -5, true}),
                         [](const ::testing::TestParamInfo<SpitCase>& info) {
                             return std::string(info.param.name);
                         });

// --- Enemy shots ---------------------------------------------------------------------------------

class EnemyShotTemplate : public ::testing::TestWithParam<std::string> {};

TEST_P(EnemyShotTemplate, FliesLevelTheWayItIsFiredAndEndsOnTime) {
    auto game = StartLevel({});
    SceneObject& shot = Make(*game, "enemies/" + GetParam(), Vec3(0, 20, 0), Vec3(0, 180, 0));
    const Ref<SceneObject> alive(shot);
    EXPECT_EQ(shot.tag, "BulletEnemy");
    EXPECT_EQ(shot.layer, game->Context().settings.LayerFromName("EnemyBullet"));
    auto body = shot.GetComponent<RigidBody>();
    auto collider = shot.GetComponent<Collider>();
    ASSERT_TRUE(body && collider);
    EXPECT_EQ(body->GetBodyType(), BodyType::Dynamic);
    EXPECT_TRUE(collider->isTrigger);
    EXPECT_FALSE(shot.GetComponentsInChildren<SpriteRenderer>(true).empty()) << "a shot needs art";
    game->Frames(6);
    EXPECT_NEAR(body->Velocity().x, -5, 0.01f);
    EXPECT_EQ(body->Velocity().y, 0.0f);
    game->RunFor(3.8f);
    EXPECT_TRUE(alive);
    game->RunFor(0.4f);
    EXPECT_FALSE(alive) << "still there after 4 s";
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

INSTANTIATE_TEST_SUITE_P(Enemies, EnemyShotTemplate, ::testing::Values("PoisonBlob", "MageBolt"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// --- The sleeping creature -----------------------------------------------------------------------

TEST(SleepingCreature, BlocksThePassageTwitchesWhenHitAndShowsItsBarForAWhile) {
    auto game =
        StartLevel({.objects = {Placed("enemies/Slumberback", 4, 1.0f), Probe("Walker", 0, 0, {3, 0})}});
    SceneObject& walker = game->Object("Walker");
    game->RunFor(2.0f);
    EXPECT_LT(walker.transform.Position().x, 4 - 1.55f - 0.25f) << "stopped by its body";
    auto& animator = game->Find<Animator>("Slumberback");
    EXPECT_EQ(animator.CurrentStateName(), "Sleep");
    SceneObject& bar = game->Object("Slumberback/HealthBar");
    EXPECT_FALSE(bar.ActiveSelf());

    game->Find<ellor::BlueSleepHealth>("Slumberback").TakeDamage(1);
    game->Frame();
    EXPECT_EQ(animator.CurrentStateName(), "Twitch");
    EXPECT_TRUE(bar.ActiveSelf());
    game->RunFor(1.0f);
    EXPECT_EQ(animator.CurrentStateName(), "Sleep");
    game->RunFor(4.5f);
    EXPECT_FALSE(bar.ActiveSelf()) << "hidden 5 s after the hit";
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

// --- Triggers fired every frame ------------------------------------------------------------------

struct RepeatCase {
    const char* name;
    const char* templateName;
    const char* trigger;
    const char* state; // where the trigger leads
    float seconds;     // how long it is fired every frame, within the state's clip
};

void PrintTo(const RepeatCase& c, std::ostream* out) {
    *out << c.name;
}

class RepeatedTrigger : public ::testing::TestWithParam<RepeatCase> {};

// A trigger fired on every frame (the beetle's "Attack" while the hero is close, a chest's "open" on
// every hit, the tree's "Break" on every touch) starts its state once and never restarts it.
TEST_P(RepeatedTrigger, StartsItsStateOnceAndNeverRestartsIt) {
    const RepeatCase& c = GetParam();
    auto game = StartLevel({.objects = {Placed(c.templateName, 0, 0.45f)}});
    const std::string name = std::string(c.templateName).substr(std::string(c.templateName).find('/') + 1);
    auto& animator = game->Find<Animator>(name);
    float last = -1;
    bool entered = false;
    for (int frame = 0; frame < static_cast<int>(c.seconds * 60); ++frame) {
        animator.SetTrigger(c.trigger);
        game->Frame();
        ASSERT_EQ(animator.CurrentStateName(), c.state) << "frame " << frame;
        const float now = animator.NormalizedTime();
        EXPECT_GT(now, last) << "restarted at frame " << frame;
        last = now;
        entered = true;
    }
    EXPECT_TRUE(entered);
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

INSTANTIATE_TEST_SUITE_P(
    Controllers, RepeatedTrigger,
    ::testing::Values(RepeatCase{"BeetleAttack", "enemies/CrystalBeetle", "Attack", "Attack", 0.5f},
                      RepeatCase{"BeetleHurt", "enemies/CrystalBeetle", "takeDamage", "Hurt", 0.15f},
                      RepeatCase{"ToadHurt", "enemies/GloomToad", "takeDamage", "Hurt", 0.15f},
                      RepeatCase{"ChestOpen", "props/Chest", "open", "Open", 0.9f},
                      RepeatCase{"TreeBreak", "props/PetrifiedTree", "Break", "Falling", 1.0f},
                      RepeatCase{"SleeperTwitch", "enemies/Slumberback", "takeDamage", "Twitch", 0.6f}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

// The beetle attacks again and again while the hero stays close: each attack plays to its end and the
// next one starts from the stance it returned to.
TEST(BeetleController, KeepsAttackingWhileTheTriggerKeepsComing) {
    auto game = StartLevel({.objects = {Placed("enemies/CrystalBeetle", 0, 0.45f)}});
    auto& animator = game->Find<Animator>("CrystalBeetle");
    int attacks = 0;
    std::string before = animator.CurrentStateName();
    for (int frame = 0; frame < 100; ++frame) {
        animator.SetTrigger("Attack");
        game->Frame();
        const std::string now = animator.CurrentStateName();
        attacks += now == "Attack" && before != "Attack" ? 1 : 0;
        before = now;
    }
    EXPECT_EQ(attacks, 3) << "one every 0.6 s (and the frame back in its stance) over 1.67 s";
}

// The toad's shot is released by code 0.8 s after "Shoot": its clip starts at once, so the release
// pose is on screen then, and its first frame names the hero as the target.
TEST(ToadController, StartsTheShotAtOnceSoTheReleasePoseMeetsTheShot) {
    auto game = StartLevel({.heroX = -20, .objects = {Placed("enemies/GloomToad", 0, 0.45f)}});
    auto& animator = game->Find<Animator>("GloomToad");
    animator.SetTrigger("Shoot");
    game->Frame();
    EXPECT_EQ(animator.CurrentStateName(), "Shoot");
    EXPECT_EQ(game->Find<ellor::Walker>("GloomToad").playerTransform.Get(), &game->Object("Ellor"))
        << "UpdateTarget on the clip's first frame";
    game->RunFor(0.8f - 1 / 60.0f);
    EXPECT_EQ(animator.CurrentStateName(), "Shoot");
    EXPECT_NEAR(animator.NormalizedTime(), 0.8f, 0.02f) << "the clip is 1 s long; its release pose is at 0.8";
}

} // namespace
