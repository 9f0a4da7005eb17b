// Contact damage: a hero standing against a melee enemy loses one heart at contact and then one
// a second, through PlayerHealth, and the cooldown re-arms once the hero has left.
#include "enemies/EnemyAttack.hpp"

#include "WalkerKit.hpp"
#include "platform/core/RunContext.hpp"
#include "player/PlayerHealth.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using ellor::EnemyAttack;
using ellor::PlayerHealth;
using nlohmann::json;

namespace {

// A walker standing at 0 with the hero pressed against its right side.
std::unique_ptr<Harness> Start() {
    auto game = std::make_unique<Harness>();
    AddEnemyStandIns(*game);
    AddHeroEffects(*game);
    game->LoadSceneJson(SceneWith(
        {GroundBox("Ground", 0, 0, 60), PassPlatforms(30, 3, 2), HeroWithHealth({.x = 0.69f}), LevelCanvas(),
         GameOverCanvas(),
         MeleeWalker({.x = 0, .enemy = {{"patrolSpeed", 0}}, .vision = {{"layerMask", json::array()}}})}));
    GiveHeroParameters(*game, "Ellor");
    GiveEnemyParameters(*game, "Grunt");
    return game;
}

int HeartsLost(Harness& game) {
    return 6 - game.Find<PlayerHealth>("Ellor").health;
}

void StepAway(Harness& game) {
    game.Object("Ellor").transform.SetPosition(Vec3(20, 0, 0));
}

} // namespace

TEST(EnemyAttack, AHeroAgainstTheEnemyLosesAHeartAtContactAndThenOnceASecond) {
    struct Case {
        const char* name;
        float seconds;
        int hearts;
    };
    const Case cases[] = {
        {"half a second", 0.5f, 1},
        {"1.5 s", 1.5f, 2},
        {"2.5 s", 2.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Start();
        game->RunFor(c.seconds);
        EXPECT_EQ(HeartsLost(*game), c.hearts);
        StepAway(*game);
        game->RunFor(2);
        EXPECT_EQ(HeartsLost(*game), c.hearts) << "nothing once the hero has stepped away";
        EXPECT_TRUE(game->Find<EnemyAttack>("Grunt").isDamage) << "re-armed meanwhile";
    }
}
