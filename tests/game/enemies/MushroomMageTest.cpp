// The mushroom mage: it stands guard until it sees the hero, walks up from the second frame of sight,
// stands within 1.5 and spits at once and then once a second, walks again when the hero steps back,
// keeps turning on the spot once a chase left it at an end of its span, and spits the way it faces,
// turned to the hero first.
// Its health provokes it without a hurt trigger and kills it once.
#include "EnemyKit.hpp"
#include "WalkerKit.hpp"
#include "enemies/SmMushroom3lvl.hpp"
#include "enemies/SmMushroom3lvlHealth.hpp"
#include "platform/anim/AnimationLoader.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/ui/Slider.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::SmMushroom3lvl;
using ellor::SmMushroom3lvlHealth;
using nlohmann::json;

namespace {

const json kBlind = {{"layerMask", json::array()}};

// A mage standing on the ground at x: body, "Model" (mirrored to turn) holding the muzzle 0.5 in
// front, the hidden bar, its sensor (8 long on "Player" and "Ground"), health and a loot of one coin.
json Mage(float x, json mage = json::object(), json vision = json::object(), json health = json::object()) {
    json fields = {{"type", "SmMushroom3lvl"},
                   {"animator", "."},
                   {"Model", "Model"},
                   {"firePoint", "Model/Muzzle"},
                   {"bullet", "test/Spore"}};
    fields.update(mage);
    json sensor = {{"type", "SmMushroomVision"},
                   {"circleRadius", 0.3},
                   {"maxDistance", 8},
                   {"layerMask", {"Player", "Ground"}}};
    sensor.update(vision);
    json hits = {{"type", "SmMushroom3lvlHealth"},
                 {"ENEMY", "."},
                 {"healthSlider", "Bar/Slider"},
                 {"_hiddenSlider", "Bar"}};
    hits.update(health);
    return {{"name", "Mage"},
            {"tag", "Enemy"},
            {"layer", "Enemy"},
            {"position", {x, 0.6}},
            {"components",
             {{{"type", "RigidBody"}, {"mass", 1}, {"freezeRotation", true}},
              {{"type", "BoxCollider"}, {"size", {0.8, 1.2}}, {"friction", 0}},
              {{"type", "Animator"}},
              fields,
              hits,
              {{"type", "EnemyLoot"},
               {"dropChance", 100},
               {"LootTable", {{{"name", "coin"}, {"item", "test/Coin"}, {"dropRarity", 1}}}}},
              sensor}},
            {"children",
             {{{"name", "Model"}, {"children", {{{"name", "Muzzle"}, {"position", {0.5, 0.1}}}}}},
              {{"name", "Bar"},
               {"active", false},
               {"children", {{{"name", "Slider"}, {"components", {{{"type", "Slider"}}}}}}}}}}};
}

void GiveMageParameters(Harness& game) {
    const AnimatorLoadResult parsed = ParseAnimatorControllerText(R"({"format":1,
        "clips":[{"name":"still","length":1,"loop":true}],
        "parameters":[{"name":"Idle","type":"bool"},{"name":"takeDamage","type":"trigger"}],
        "states":[{"name":"Still","clip":"still"}]})",
                                                                  "mage parameters");
    if (!parsed.Ok()) {
        throw std::runtime_error(parsed.errors.front());
    }
    game.Find<Animator>("Mage").SetController(AnimatorControllerAsset{"test/mage", parsed.controller});
}

std::unique_ptr<Harness> Start(std::vector<json> objects) {
    auto game = std::make_unique<Harness>();
    AddEnemyStandIns(*game);
    game->Context().Assets().AddTemplate("test/Spore",
                                         ellor::testing::EnemyShot("SmMushBullet", {{"speed", 4}}));
    objects.push_back(GroundBox("Ground", 0, 0, 60));
    json scene = {{"format", 1}, {"objects", objects}};
    game->LoadSceneJson(scene.dump());
    GiveMageParameters(*game);
    return game;
}

float X(Harness& game) {
    return game.Object("Mage").transform.Position().x;
}
float Now(Harness& game) {
    return game.Context().clock.Time();
}

// Times at which spores appeared, frame by frame.
struct SporeLog {
    std::vector<float> times;
    void Frame(Harness& game) {
        const int before = CountObjects(game, "SmMushBullet");
        game.Frame();
        for (int i = CountObjects(game, "SmMushBullet"); i > before; --i) {
            times.push_back(Now(game));
        }
    }
};

} // namespace

TEST(SmMushroom3lvl, WalksUpToAHeroInSightStandsWithinReachAndSpitsOnceASecond) {
    auto game = Start({StandingHero(5), Mage(0)});
    SmMushroom3lvl& mage = game->Find<SmMushroom3lvl>("Mage");
    Animator& anim = game->Find<Animator>("Mage");
    game->Frame(); // first sight: the chase starts at the speed it had, 0
    ASSERT_TRUE(mage.isChasingPlayer);
    EXPECT_NEAR(X(*game), 0, 1e-4f) << "no step on the first frame of sight";
    game->Frame();
    const float x0 = X(*game);
    const float t0 = Now(*game);
    game->RunFor(0.5f);
    EXPECT_NEAR((X(*game) - x0) / (Now(*game) - t0), 3.2f, 0.15f) << "3.2 from the second sighting";
    EXPECT_FALSE(anim.GetBool("Idle"));

    SporeLog spores;
    while (Now(*game) < 4.1f) {
        spores.Frame(*game);
    }
    EXPECT_LT(5 - X(*game), 1.5f);
    EXPECT_GT(5 - X(*game), 1.3f) << "stands as soon as it is within 1.5";
    ASSERT_GE(spores.times.size(), 3u);
    for (std::size_t i = 1; i < spores.times.size(); ++i) {
        EXPECT_NEAR(spores.times[i] - spores.times[i - 1], 1, 0.04f);
    }
    EXPECT_TRUE(mage.isFacingRight);
}

TEST(SmMushroom3lvl, WalksAgainWithoutSpittingWhenTheHeroStepsBack) {
    auto game = Start({StandingHero(3), Mage(0)});
    ASSERT_TRUE(game->RunUntil([&] { return CountObjects(*game, "SmMushBullet") == 1; }, 300));
    const float stood = X(*game);
    game->Object("Ellor").transform.SetPosition(Vec3(6, 0.8f, 0));
    SporeLog spores;
    const float stepped = Now(*game);
    while (Now(*game) < stepped + 0.5f) {
        spores.Frame(*game);
    }
    EXPECT_GT(X(*game), stood + 1) << "walking after the hero";
    EXPECT_TRUE(spores.times.empty()) << "no spore on the way";
}

TEST(SmMushroom3lvl, AChaseEndingAtTheStartFacingLeftLeavesItTurningEveryWait) {
    // A hit from behind while the sensor sees nothing: it turns to the hero (left of its start) and
    // stands, since the chase began at speed 0; the chase ends with it facing left at its start.
    auto game = Start({StandingHero(-6), Mage(0, json::object(), kBlind)});
    SmMushroom3lvl& mage = game->Find<SmMushroom3lvl>("Mage");
    game->Frame();
    game->Find<SmMushroom3lvlHealth>("Mage").TakeDamage(1);
    game->RunFor(0.1f);
    ASSERT_FALSE(mage.isFacingRight);
    ASSERT_TRUE(game->RunUntil([&] { return !mage.isChasingPlayer; }, 400));
    game->Frame();
    EXPECT_TRUE(game->Find<Animator>("Mage").GetBool("Idle"));
    std::vector<float> turns;
    bool facing = mage.isFacingRight;
    const float start = Now(*game);
    while (Now(*game) < start + 9.5f) {
        game->Frame();
        if (mage.isFacingRight != facing) {
            facing = mage.isFacingRight;
            turns.push_back(Now(*game));
        }
    }
    ASSERT_EQ(turns.size(), 3u) << "every 3 s, for good";
    EXPECT_NEAR(turns[1] - turns[0], 3, 0.04f);
    EXPECT_NEAR(turns[2] - turns[1], 3, 0.04f);
    EXPECT_NEAR(X(*game), 0, 0.01f) << "turning on the spot";
}

TEST(SmMushroom3lvl, SpitsTheWayItFaces) {
    struct Case {
        const char* name;
        float heroX;
        float sporeDirection;
    };
    // Provoked by a hit with the hero within reach: it spits at once, turned to the hero first.
    const Case cases[] = {{"hero in front", 1, 1}, {"hero behind", -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Start({StandingHero(c.heroX), Mage(0, json::object(), kBlind)});
        game->Frame();
        game->Find<SmMushroom3lvlHealth>("Mage").TakeDamage(1);
        game->Frames(3);
        EXPECT_EQ(game->Find<SmMushroom3lvl>("Mage").isFacingRight, c.sporeDirection > 0);
        ASSERT_EQ(CountObjects(*game, "SmMushBullet"), 1);
        const SceneObject& spore = game->Object("SmMushBullet");
        EXPECT_NEAR(spore.transform.Right().x, c.sporeDirection, 1e-4f);
        EXPECT_NEAR(spore.transform.Position().x, 0.66f * c.sporeDirection, 0.03f) << "from the turned muzzle, 2 steps on";
        EXPECT_GT(spore.GetComponent<RigidBody>()->Velocity().x * c.sporeDirection, 3.9f);
    }
}

TEST(SmMushroom3lvlHealth, AHitProvokesWithoutAHurtTriggerAndTheDeathComesOnce) {
    auto game = Start({StandingHero(-6), Mage(0, json::object(), kBlind)});
    game->Frame();
    SmMushroom3lvlHealth& health = game->Find<SmMushroom3lvlHealth>("Mage");
    health.TakeDamage(1);
    EXPECT_TRUE(game->Find<SmMushroom3lvl>("Mage").isChasingPlayer);
    EXPECT_FALSE(game->Find<Animator>("Mage").IsTriggerSet("takeDamage"));
    EXPECT_TRUE(game->Object("Mage/Bar").ActiveSelf());
    EXPECT_FLOAT_EQ(game->Find<Slider>("Mage/Bar/Slider").Value(), 0.5f);
    health.TakeDamage(1);
    health.TakeDamage(1);
    game->Frame();
    EXPECT_FALSE(game->GetScene().Find("Mage"));
    EXPECT_EQ(CountObjects(*game, "Explosion1"), 1);
    EXPECT_EQ(CountObjects(*game, "Coin"), 1);
}
