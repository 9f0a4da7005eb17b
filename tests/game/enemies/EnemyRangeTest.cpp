// The ranged enemy: once it sees the hero it stands, turns to the hero and starts a shot every
// `timeRate`, each leaving its muzzle 0.8 s after the "Shoot" trigger, by its own timed routine;
// it gives up 3 s after the last sighting and walks on.
#include "enemies/EnemyRange.hpp"

#include "WalkerKit.hpp"
#include "enemies/RangeHealth.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/RunContext.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::EnemyRange;
using ellor::RangeHealth;
using nlohmann::json;

namespace {

std::unique_ptr<Harness> Start(std::vector<json> objects) {
    auto game = std::make_unique<Harness>();
    AddEnemyStandIns(*game);
    objects.push_back(GroundBox("Ground", 0, 0, 80));
    json scene = {{"format", 1}, {"objects", objects}};
    game->LoadSceneJson(scene.dump());
    GiveEnemyParameters(*game, "Shooter");
    return game;
}

float Now(Harness& game) {
    return game.Context().clock.Time();
}

// Frame by frame: when "Shoot" was fired and when shots appeared.
struct ShotLog {
    std::vector<float> starts;
    std::vector<float> releases;

    void Frame(Harness& game) {
        const int before = CountObjects(game, "Shot");
        game.Frame();
        Animator& anim = game.Find<Animator>("Shooter");
        if (anim.IsTriggerSet("Shoot")) {
            starts.push_back(Now(game));
            anim.ResetTrigger("Shoot");
        }
        for (int i = before; i < CountObjects(game, "Shot"); ++i) {
            releases.push_back(Now(game));
        }
    }
};

} // namespace

TEST(EnemyRange, ShootsOnceASecondUntilThreeSecondsAfterTheHeroWentOutOfView) {
    auto game = Start({StandingHero(5), RangedWalker({.x = 0})});
    EnemyRange& shooter = game->Find<EnemyRange>("Shooter");
    ShotLog log;
    log.Frame(*game);
    ASSERT_TRUE(shooter.isChasingPlayer) << "seen on the first frame";
    EXPECT_EQ(shooter.playerTransform.Get(), &game->Object("Ellor"));
    const float seen = Now(*game);
    const float x = game->Object("Shooter").transform.Position().x;
    while (Now(*game) < seen + 2.5f) {
        log.Frame(*game);
        if (Now(*game) > seen + 0.1f) {
            EXPECT_FALSE(game->Find<Animator>("Shooter").GetBool("Walk")) << "standing while it shoots";
        }
    }
    EXPECT_NEAR(game->Object("Shooter").transform.Position().x, x, 1e-3f) << "it does not move in a chase";
    game->Object("Ellor").transform.SetPosition(Vec3(5, 40, 0)); // out of view
    float chaseEnded = 0;
    while (Now(*game) < seen + 7) {
        log.Frame(*game);
        if (chaseEnded == 0 && !shooter.isChasingPlayer) {
            chaseEnded = Now(*game);
        }
    }
    EXPECT_NEAR(chaseEnded - seen, 5.5f, 0.05f);
    ASSERT_EQ(log.starts.size(), 6u) << "at about 0, 1, 2, 3, 4 and 5 s";
    ASSERT_EQ(log.releases.size(), 6u);
    for (std::size_t i = 0; i < log.starts.size(); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) { // a shot may start from the physics step after the rate allows it
            EXPECT_NEAR(log.starts[i] - log.starts[i - 1], 1, 0.04f);
        }
        EXPECT_NEAR(log.releases[i] - log.starts[i], 0.8f, 0.04f);
    }
    EXPECT_LT(log.starts[0] - seen, 0.04f) << "the first shot starts at once";
    EXPECT_GT(log.releases.back(), chaseEnded) << "a shot already started still leaves";
    EXPECT_TRUE(game->Find<Animator>("Shooter").GetBool("Walk")) << "the late shot left it walking";
    EXPECT_GT(game->Object("Shooter").transform.Position().x, x + 1) << "patrolling again";
}

TEST(EnemyRange, AHitFromBehindTurnsItToTheHeroAndTheShotLeavesTheTurnedMuzzle) {
    // Not seen yet and no hero set in the scene: the hit looks the hero up.
    auto game = Start({StandingHero(-6), RangedWalker({.x = 0, .range = {{"patrolSpeed", 0}}})});
    game->Frame();
    EnemyRange& shooter = game->Find<EnemyRange>("Shooter");
    ASSERT_FALSE(shooter.isChasingPlayer);
    game->Find<RangeHealth>("Shooter").TakeDamage(1);
    game->RunFor(0.9f);
    EXPECT_FALSE(shooter.isFacingRight);
    ASSERT_EQ(CountObjects(*game, "Shot"), 1);
    const Transform& shot = game->Object("Shot").transform;
    EXPECT_NEAR(shot.Position().x, -0.5f, 1e-3f) << "the muzzle turned with the body";
    EXPECT_NEAR(shot.Position().y, 0.7f, 0.03f);
    EXPECT_NEAR(shot.Right().x, -1, 1e-4f) << "and faces left";
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
}

TEST(EnemyRange, AFastRateHasTwoShotsInPreparationAtOnce) {
    auto game = Start({StandingHero(5), RangedWalker({.x = 0, .range = {{"timeRate", 0.5}}})});
    ShotLog log;
    log.Frame(*game);
    while (Now(*game) < 2.05f) {
        log.Frame(*game);
    }
    ASSERT_GE(log.starts.size(), 2u);
    EXPECT_NEAR(log.starts[1] - log.starts[0], 0.5f, 0.04f);
    EXPECT_GT(log.releases[0], log.starts[1]) << "the second started before the first left";
    EXPECT_NEAR(log.releases[1] - log.starts[1], 0.8f, 0.04f);
}

TEST(EnemyRange, AShotStartedJustBeforeItsDeathIsNeverReleased) {
    auto game = Start({StandingHero(5), RangedWalker({.x = 0, .health = {{"totalHealth", 1}}})});
    game->Frame(); // seen: the first shot starts on the next physics step
    game->RunFor(0.4f);
    ASSERT_TRUE(game->Find<Animator>("Shooter").IsTriggerSet("Shoot"));
    game->Find<RangeHealth>("Shooter").TakeDamage(1);
    game->RunFor(1);
    EXPECT_EQ(CountObjects(*game, "Shot"), 0) << "the release ended with its shooter";
    EXPECT_EQ(CountObjects(*game, "Explosion1"), 1);
}
