// The melee walker: its patrol span and the pause and turn at each end, the chase a hit starts
// and how long it lasts, halting short of the hero, "Attack" within reach, the 0.2 turning
// threshold, and falling off a ledge while it runs.
#include "enemies/Enemy.hpp"

#include "WalkerKit.hpp"
#include "enemies/EnemyHealth.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/RunContext.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::Enemy;
using ellor::EnemyHealth;
using nlohmann::json;

namespace {

// The hero is never noticed by sight with this mask, so a chase begins only where a test calls
// Provoke, and its start time is known exactly.
const json kBlind = {{"layerMask", json::array()}}; // a sensor that sees nothing

std::unique_ptr<Harness> Start(std::vector<json> objects) {
    auto game = std::make_unique<Harness>();
    AddEnemyStandIns(*game);
    json scene = {{"format", 1}, {"objects", objects}};
    game->LoadSceneJson(scene.dump());
    GiveEnemyParameters(*game, "Grunt");
    game->Frame();
    return game;
}

Enemy& Walker(Harness& game) {
    return game.Find<Enemy>("Grunt");
}
float X(Harness& game) {
    return game.Object("Grunt").transform.Position().x;
}
float Now(Harness& game) {
    return game.Context().clock.Time();
}
float ModelScaleX(Harness& game) {
    return game.Object("Grunt/Model").transform.LocalScale().x;
}
// Hits the walker for 1 of its (many) hit points.
void Provoke(Harness& game) {
    game.Find<EnemyHealth>("Grunt").TakeDamage(1);
}

} // namespace

// The span starts where the walker is placed, at x 2. By default a leg takes 6 / 1 = 6 s and ends
// at x 8; the second case takes 2 / 2.5 = 0.8 s and ends at x 4.
TEST(Enemy, PatrolsItsSpanPausingAndTurningAtEachEnd) {
    struct Case {
        const char* name;
        float walkDistance;
        float patrolSpeed;
        float timeToWait;
    };
    const Case cases[] = {
        {"defaults", 6, 1, 3},
        {"short fast span, short pause", 2, 2.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json fields = {
            {"walkDistance", c.walkDistance}, {"patrolSpeed", c.patrolSpeed}, {"timeToWait", c.timeToWait}};
        auto game =
            Start({GroundBox("Ground", 0, 0, 60), MeleeWalker({.x = 2, .enemy = fields, .vision = kBlind})});
        Enemy& walker = Walker(*game);
        Animator& anim = game->Find<Animator>("Grunt");
        const float legTime = c.walkDistance / c.patrolSpeed;
        float legStart = Now(*game);
        // The right end comes first, since the walker sets out to the right, and the second pass
        // checks the way back to its starting point.
        for (const float end : {2 + c.walkDistance, 2.0f}) {
            ASSERT_TRUE(game->RunUntil([&] { return walker.isWait; }, 1200));
            EXPECT_NEAR(Now(*game) - legStart, legTime, 0.06f);
            EXPECT_NEAR(X(*game), end, 0.06f) << "the pause comes at the end of the span";
            const float pausedAt = X(*game);
            const bool facing = walker.isFacingRight;
            // Stopping 0.1 s short of the pause's end lets the checks below still see it waiting;
            // the bounded run after them then catches the turn itself.
            game->RunFor(c.timeToWait - 0.1f);
            EXPECT_TRUE(walker.isWait);
            EXPECT_FALSE(anim.GetBool("Walk")) << "standing during the pause";
            EXPECT_NEAR(X(*game), pausedAt, 1e-3f);
            EXPECT_EQ(walker.isFacingRight, facing);
            ASSERT_TRUE(game->RunUntil([&] { return !walker.isWait; }, 20));
            // Each leg is timed from the end of the pause, so the waiting time does not count
            // towards legTime.
            legStart = Now(*game);
            EXPECT_NE(walker.isFacingRight, facing) << "turned after the pause";
            EXPECT_EQ(ModelScaleX(*game), walker.isFacingRight ? 1.0f : -1.0f);
            game->RunFor(0.1f);
            EXPECT_TRUE(anim.GetBool("Walk"));
        }
        EXPECT_NEAR(game->Object("Grunt").transform.Position().y, 0.6f, 0.02f) << "it stayed on the floor";
    }
}

// The second hit, at 2 s, restarts the 3 s count: the chase ends at about 5 s instead of 3 s. The
// hero at x 10 is far enough for the running speed to be measured before the halt.
TEST(Enemy, AHitStartsAChaseThatHaltsShortOfTheHeroAndEndsThreeSecondsAfterTheLastHit) {
    auto game = Start({GroundBox("Ground", 0, 0, 60), StandingHero(10),
                       MeleeWalker({.x = 0, .health = {{"totalHealth", 100}}, .vision = kBlind})});
    Enemy& walker = Walker(*game);
    Provoke(*game);
    EXPECT_TRUE(walker.isChasingPlayer);
    EXPECT_FLOAT_EQ(walker.walkSpeed, 3.2f);
    EXPECT_EQ(walker.playerTransform.Get(), &game->Object("Ellor")) << "looked up by name";
    game->RunFor(1);
    EXPECT_NEAR(X(*game), 3.2f, 0.1f) << "runs at the chasing speed";
    game->RunFor(1);
    Provoke(*game); // 2 s after the first hit
    game->RunFor(1);
    // At 3.2 a second the 8.5 units take about 2.7 s, so after 3 s it is already standing.
    EXPECT_NEAR(X(*game), 8.5f, 0.07f) << "halted 1.5 short of the hero";
    game->RunFor(1.85f); // 2.85 s after the second hit
    EXPECT_TRUE(walker.isChasingPlayer);
    game->RunFor(0.2f);
    EXPECT_FALSE(walker.isChasingPlayer);
    EXPECT_FLOAT_EQ(walker.walkSpeed, 1);
    // Beyond the end of its span (0 … 6) and facing it: it pauses, turns and walks back.
    EXPECT_TRUE(walker.isWait);
    // Just longer than the default pause of 3 s, so the turn has happened and the walk back has
    // barely begun.
    game->RunFor(3.1f);
    EXPECT_FALSE(walker.isFacingRight);
    const float turnedAt = X(*game);
    game->RunFor(1);
    EXPECT_NEAR(X(*game), turnedAt - 1, 0.06f);
}

// The hero stands far to the left, so the chase turns the walker away from the right end of its
// span, while a chasing speed of 0 keeps it on that spot. Both matter for the facing checked at
// the end.
TEST(Enemy, AHitDuringAPauseChasesAtOnceAndThePauseResumesAfterwards) {
    auto game = Start({GroundBox("Ground", 0, 0, 60), StandingHero(-20),
                       MeleeWalker({.x = 0,
                                    .enemy = {{"walkDistance", 1}, {"chasingSpeed", 0}},
                                    .health = {{"totalHealth", 100}},
                                    .vision = kBlind})});
    Enemy& walker = Walker(*game);
    ASSERT_TRUE(game->RunUntil([&] { return walker.isWait; }, 200));
    game->RunFor(1);
    // waitTime counts down: 1 s into a pause of 3 s leaves about 2. The chase must not use up any
    // of it.
    const float left = walker.waitTime;
    EXPECT_NEAR(left, 2, 0.05f);
    Provoke(*game);
    game->Frame();
    EXPECT_TRUE(walker.isChasingPlayer);
    game->RunFor(3);
    EXPECT_FALSE(walker.isChasingPlayer);
    EXPECT_TRUE(walker.isWait) << "the pause is still pending";
    EXPECT_NEAR(walker.waitTime, left, 0.05f) << "and resumes from where it stopped";
    const bool facing = walker.isFacingRight;
    game->RunFor(left - 0.1f);
    EXPECT_TRUE(walker.isWait);
    game->RunFor(0.2f);
    // The chase left it facing left, so the turn that ends the old pause points it right again, at
    // the end it is standing on.
    EXPECT_NE(walker.isFacingRight, facing);
    // Standing still at its right end and facing it again, it starts a fresh pause at once.
    EXPECT_TRUE(walker.isWait);
    // The old pause ran out about 0.1 s ago, so a fresh one of 3 s has about 2.9 s left; the
    // remainder of the old one could not pass this.
    EXPECT_GT(walker.waitTime, 2.7f);
}

TEST(Enemy, FiresAttackEveryFrameWhileChasingWithinReachAndStandsWithinTheHaltDistance) {
    struct Case {
        const char* name;
        float heroDx;
        bool attacks;
        bool moves;
    };
    const Case cases[] = {
        {"1 unit away: stands and attacks", 1, true, false},
        {"3 units away: runs and attacks", 3, true, true},
        {"1 unit behind: stands and attacks", -1, true, false},
        {"5 units away: runs, out of reach", 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Start({GroundBox("Ground", 0, 0, 60), StandingHero(c.heroDx, 3),
                           MeleeWalker({.x = 0, .health = {{"totalHealth", 100}}, .vision = kBlind})});
        Provoke(*game);
        Animator& anim = game->Find<Animator>("Grunt");
        for (int frame = 0; frame < 3; ++frame) {
            // A trigger stays set until it is reset, so without this the first firing would
            // satisfy the later frames too.
            anim.ResetTrigger("Attack");
            game->Frame();
            EXPECT_EQ(anim.IsTriggerSet("Attack"), c.attacks) << "frame " << frame;
        }
        // The margin of 0.05 allows for the small patrol step in the frame that ran before the
        // hit.
        EXPECT_EQ(std::abs(X(*game)) > 0.05f, c.moves);
    }
}

// Facing right takes a hero more than 0.2 to the right; at 0.1 to the right it already turns left,
// as it does for a hero on the left. Each case starts facing the other way, so a walker that never
// turned would fail.
TEST(Enemy, FacesTheHeroWithAThresholdOf02OnBothSides) {
    struct Case {
        const char* name;
        float heroDx;
        bool startsFacingRight;
        bool facesRight;
    };
    const Case cases[] = {
        {"0.3 to the right: faces right", 0.3f, false, true},
        {"0.1 to the right: turns left", 0.1f, true, false},
        {"0.1 to the left: turns left", -0.1f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hero stands on a ledge above, out of the way; no halting distance.
        auto game = Start({GroundBox("Ground", 0, 0, 60), StandingHero(c.heroDx, 3),
                           MeleeWalker({.x = 0,
                                        .enemy = {{"minDistancetoPlayer", 0}, {"chasingSpeed", 0}},
                                        .health = {{"totalHealth", 100}},
                                        .vision = kBlind})});
        Enemy& walker = Walker(*game);
        if (!c.startsFacingRight) {
            walker.isFacingRight = false;
        }
        Provoke(*game);
        // The turn is made in the physics step, so a single one is enough.
        game->PhysicsTicks(1);
        EXPECT_EQ(walker.isFacingRight, c.facesRight);
    }
}

TEST(Enemy, AWalkerThatRunsOffALedgeFalls) {
    // A ledge from -3 to 3 at height 0; the hero waits on the floor 4 below, to the right.
    auto game = Start({GroundBox("Ledge", 0, 0, 6), GroundBox("Floor", 12, -4, 18), StandingHero(14, -4),
                       MeleeWalker({.x = 0, .health = {{"totalHealth", 100}}, .vision = kBlind})});
    Enemy& walker = Walker(*game);
    for (int second = 0; second < 4; ++second) {
        // A hit every second keeps renewing the 3 s chase, which would otherwise end before the 4
        // s are over.
        Provoke(*game);
        game->RunFor(1);
    }
    const Vec3 at = game->Object("Grunt").transform.Position();
    // 0.6 is the height of the walker's position above the ground it stands on, as in the patrol
    // test, so on the floor at -4 it rests at -3.4.
    EXPECT_NEAR(at.y, -4 + 0.6f, 0.05f) << "fell to the floor below";
    EXPECT_GT(at.x, 4);
    EXPECT_TRUE(walker.isChasingPlayer);
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
}
