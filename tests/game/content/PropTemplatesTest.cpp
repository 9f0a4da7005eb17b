// The breakables and the dropped loot (assets/templates/props, assets/templates/pickups/*Drop):
// a crate bears the hero and breaks to one shot with one of its sounds, a chest opens to a shot and
// its loot pops out, the tree falls into a bridge the hero can cross (at a run, from a cleft at a
// chasm's lip), and dropped loot pops up, falls
// through enemies onto the floor and is picked up by the hero.
#include "ContentLevel.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "player/PlayerController.hpp"
#include "support/Harness.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;
using namespace ellor::testing;
using nlohmann::json;

namespace {

// The hero's basic poison shot, fired right from (x, y).
void FireRight(Harness& game, float x, float y) {
    Make(game, "projectiles/VenomBolt", Vec3(x, y, 0));
}

TEST(Crate, BearsTheHeroAndOneShotBreaksItWithOneOfItsSounds) {
    auto game = StartLevel({.heroX = 2, .objects = {Placed("props/Crate", 2, 0)}});
    SceneObject& hero = game->Object("Ellor");
    hero.transform.SetPosition(Vec3(2, 2, 0));
    game->RunFor(1.0f);
    EXPECT_NEAR(hero.transform.Position().y, 1.0f, 0.05f) << "standing on the crate";

    const Ref<SceneObject> crate(game->Object("Crate"));
    std::vector<SourceId> sounds;
    for (const char* name : {"Crate/Break1", "Crate/Break2", "Crate/Break3"}) {
        sounds.push_back(game->Find<AudioSource>(name).Id());
    }
    std::vector<int> before;
    for (SourceId s : sounds) {
        before.push_back(Plays(*game, s));
    }
    FireRight(*game, 0, 0.5f);
    ASSERT_TRUE(game->RunUntil([&] { return !crate; }, 60));
    EXPECT_EQ(CountObjects(*game, "BoxExplosion"), 1);
    int plays = 0;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        plays += Plays(*game, sounds[i]) - before[i];
    }
    EXPECT_EQ(plays, 1);
    game->RunFor(1.0f);
    EXPECT_NEAR(hero.transform.Position().y, 0.0f, 0.05f) << "back on the floor";
    EXPECT_EQ(CountObjects(*game, "BoxExplosion"), 0) << "the effect removed itself";
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

TEST(Chest, AShotOpensItAndItsLootPopsOutOnce) {
    auto game = StartLevel({.objects = {Placed("props/Chest", 2, 0)}});
    auto& animator = game->Find<Animator>("Chest");
    EXPECT_EQ(animator.CurrentStateName(), "Closed");
    FireRight(*game, 0, 0.4f);
    game->RunFor(0.4f);
    EXPECT_EQ(animator.CurrentStateName(), "Open");
    game->RunFor(1.0f);
    EXPECT_EQ(animator.CurrentStateName(), "Opened");
    const int drops = CountObjects(*game, "GoldCoinDrop") + CountObjects(*game, "SilverCoinDrop") +
                      CountObjects(*game, "PotionDrop");
    EXPECT_EQ(drops, 1) << "a chest always drops";
    SceneObject* drop = nullptr;
    for (const char* name : {"GoldCoinDrop", "SilverCoinDrop", "PotionDrop"}) {
        if (CountObjects(*game, name) == 1) {
            drop = &game->Object(name);
        }
    }
    EXPECT_FALSE(game->Find<Collider>("Chest").Enabled()) << "emptied: shots pass it by";
    FireRight(*game, 0, 0.4f);
    game->RunFor(1.5f);
    ASSERT_TRUE(drop);
    EXPECT_NEAR(drop->transform.Position().y, 0.28f, 0.05f) << "popped out of the chest and landed by it";
    EXPECT_EQ(CountObjects(*game, "GoldCoinDrop") + CountObjects(*game, "SilverCoinDrop") +
                  CountObjects(*game, "PotionDrop"),
              1);
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

struct TreeCase {
    const char* name;
    bool broken;
};

void PrintTo(const TreeCase& c, std::ostream* out) {
    *out << c.name;
}

class PetrifiedTree : public ::testing::TestWithParam<TreeCase> {};

// The tree stands at the edge of a chasm 3.5 wide. Touched by the hero, it falls across it; what
// comes down over the chasm then lands on the fallen trunk instead of falling through.
TEST_P(PetrifiedTree, FallsIntoABridgeOverTheChasmWhenTheHeroTouchesIt) {
    const TreeCase& c = GetParam();
    auto game = StartLevel({.heroX = c.broken ? -0.3f : -6.0f,
                            .floors = {GroundBox("Ledge", -10, 0, 20), GroundBox("FarLedge", 6.5f, 0, 6)},
                            .objects = {Placed("props/PetrifiedTree", 0, 0)}});
    game->RunFor(1.5f);
    EXPECT_EQ(game->Find<Animator>("PetrifiedTree").CurrentStateName(), c.broken ? "Broken" : "Standing");
    SceneObject& probe = MakeFrom(*game, Probe("Probe", 0, 0), Vec3(2, 3, 0));
    game->RunFor(1.5f);
    const float y = probe.transform.Position().y;
    if (c.broken) {
        EXPECT_NEAR(y, 1.0f, 0.06f) << "on the fallen trunk";
    } else {
        EXPECT_LT(y, -2.0f) << "down the chasm";
    }
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

INSTANTIATE_TEST_SUITE_P(Props, PetrifiedTree,
                         ::testing::Values(TreeCase{"Standing", false}, TreeCase{"Touched", true}),
                         [](const ::testing::TestParamInfo<TreeCase>& info) {
                             return std::string(info.param.name);
                         });

// As the levels place it: in a cleft one unit deep at a chasm's lip. A hero running at full speed
// from the near bank fells it from four units away and crosses on the trunk, level with the banks,
// without a jump and without falling.
TEST(PetrifiedTreeInACleft, AHeroRunningIntoItCrossesOnTheTrunk) {
    auto game = StartLevel({.heroX = -8,
                            .floors = {GroundBox("NearBank", -10, 0, 20), GroundBox("Cleft", 0.5f, -1, 1),
                                       GroundBox("FarBank", 7, 0, 6)},
                            .objects = {Placed("props/PetrifiedTree", 0.5f, -1)}});
    SceneObject& hero = game->Object("Ellor");
    game->RunFor(0.5f);
    game->input.Press(Key::D);
    float lowest = hero.transform.Position().y;
    ASSERT_TRUE(game->RunUntil(
        [&] {
            lowest = std::min(lowest, hero.transform.Position().y);
            return hero.transform.Position().x > 6;
        },
        240))
        << "stopped at (" << hero.transform.Position().x << ", " << hero.transform.Position().y << ")";
    EXPECT_EQ(game->Find<Animator>("PetrifiedTree").CurrentStateName(), "Broken");
    EXPECT_GT(lowest, -0.1f) << "ran over the trunk";
    EXPECT_NEAR(hero.transform.Position().y, 0.0f, 0.05f) << "on the far bank";
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

struct DropCase {
    const char* name;
    int coins; // what the hero's balance gains
};

void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

class Drop : public ::testing::TestWithParam<DropCase> {};

// Made where an enemy died (inside it), the drop pops up, falls through the enemy and lands on the
// floor, where the hero can take it.
TEST_P(Drop, PopsUpFallsThroughTheEnemyAndLandsOnTheFloor) {
    const DropCase& c = GetParam();
    auto game = StartLevel({.objects = {Placed("enemies/CrystalBeetle", 0, 0.45f)}});
    SceneObject& drop = Make(*game, std::string("pickups/") + c.name, Vec3(0, 0.45f, 0));
    float highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        game->Frame();
        highest = std::max(highest, drop.transform.Position().y);
    }
    EXPECT_GT(highest, 0.45f + 0.5f) << "popped up";
    game->RunFor(2.0f);
    EXPECT_NEAR(drop.transform.Position().y, 0.28f, 0.05f) << "resting on the floor";
    EXPECT_NEAR(drop.GetComponent<RigidBody>()->Velocity().y, 0.0f, 0.05f);
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

TEST_P(Drop, IsPickedUpByTheHero) {
    const DropCase& c = GetParam();
    auto game = StartLevel({.heroX = 0});
    const int before = game->Find<ellor::PlayerController>("Ellor").score;
    const Ref<SceneObject> drop(Make(*game, std::string("pickups/") + c.name, Vec3(0.2f, 2.5f, 0)));
    game->RunFor(1.5f);
    EXPECT_FALSE(drop) << "taken";
    EXPECT_EQ(game->Find<ellor::PlayerController>("Ellor").score - before, c.coins);
}

INSTANTIATE_TEST_SUITE_P(Loot, Drop,
                         ::testing::Values(DropCase{"BronzeCoinDrop", 1}, DropCase{"SilverCoinDrop", 2},
                                           DropCase{"GoldCoinDrop", 3}, DropCase{"PotionDrop", 0}),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
