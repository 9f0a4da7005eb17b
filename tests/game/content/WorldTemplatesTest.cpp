// The Crystal Cave's moving world (assets/templates/world) as the hero meets it: a door opens to its
// own item only and lets the hero through, the lift carries the hero along its route, each falling
// slab bears the hero and then gives way (and comes back, unless it crumbles), the hidden bridge appears as
// the hero reaches the gap and carries it over, a hanging crystal drops on the hero passing below, a false
// wall crumbles as the hero walks into it, a lever drops its barrier, a lever zone swaps a lift for
// steps, a bridge falls behind the hero who crossed it, and a lever frees a frozen block.
#include "ContentLevel.hpp"
#include "game/support/WorldLayout.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/Collider.hpp"
#include "player/KeyHold.hpp"
#include "support/Harness.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace platform;
using namespace platform::testing;
using namespace ellor::testing;
using nlohmann::json;

namespace {

Vec3 HeroAt(Harness& game) {
    return game.Object("Ellor").transform.Position();
}

// Holds right until the hero passes x, at most `seconds`.
bool WalkRightPast(Harness& game, float x, float seconds = 6) {
    game.input.Press(Key::D);
    const bool passed = game.RunUntil([&] { return HeroAt(game).x > x; }, static_cast<int>(seconds * 60));
    game.input.Release(Key::D);
    game.Frame();
    return passed;
}

// The level's key slots, switched off so the counts stay what the test sets.
json KeySlots() {
    return {{"name", "Keys"}, {"components", {{{"type", "KeyHold"}, {"enabled", false}}}}};
}

TEST(WorldDoors, EachDoorOpensToItsOwnItemAndLetsTheHeroThrough) {
    struct Case {
        const char* name;
        const char* door;
        float key;
        float emerald;
        bool through;
    };
    const Case cases[] = {
        {"KeyDoorWithTheKey", "world/KeyDoor", 1, 0, true},
        {"KeyDoorWithAnEmeraldOnly", "world/KeyDoor", 0, 1, false},
        {"EmeraldDoorWithTheEmerald", "world/EmeraldDoor", 0, 1, true},
        {"EmeraldDoorWithAKeyOnly", "world/EmeraldDoor", 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = StartLevel({.heroX = 0, .objects = {KeySlots(), Placed(c.door, 6, 0)}});
        auto& slots = game->Find<ellor::KeyHold>("Keys");
        slots.key = c.key;
        slots.emerald = c.emerald;
        EXPECT_EQ(WalkRightPast(*game, 8, 4), c.through);
        if (c.through) {
            EXPECT_EQ(slots.key + slots.emerald, 0) << "the item is spent";
        } else {
            EXPECT_LT(HeroAt(*game).x, 6) << "held at the door";
            EXPECT_EQ(slots.key + slots.emerald, 1) << "the item is kept";
        }
        EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
    }
}

TEST(WorldPlatforms, TheLiftCarriesTheHeroToItsFarWaypointAndBack) {
    // The lift over a pit from x = 0 to its default far waypoint 6 to the right.
    auto game = StartLevel({.heroX = 0,
                            .floors = {GroundBox("Left", -5, 0, 8), GroundBox("Right", 14, 0, 8)},
                            .objects = {Placed("world/CrystalLift", 0, -0.01f)}});
    game->Object("Ellor").transform.SetPosition(Vec3(0, 0.5f, 0));
    game->RunFor(0.5f);
    ASSERT_EQ(game->Object("Ellor").Parent(), &game->Object("CrystalLift/Slab")) << "riding";
    ASSERT_TRUE(game->RunUntil([&] { return HeroAt(*game).x > 5.5f; }, 5 * 60)) << "carried 6 out";
    ASSERT_TRUE(game->RunUntil([&] { return HeroAt(*game).x < 0.7f; }, 5 * 60)) << "and back";
    EXPECT_NEAR(HeroAt(*game).y, 0, 0.05f) << "standing on it all the way";
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

TEST(WorldPlatforms, EachFallingSlabBearsTheHeroThenGivesWay) {
    struct Case {
        const char* name;
        const char* slab;
        bool comesBack;
    };
    const Case cases[] = {
        {"FallingSlab", "world/FallingSlab", true},
        {"FallingSlabFast", "world/FallingSlabFast", true},
        {"CrumblingSlab", "world/CrumblingSlab", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slab over a deep pit, the hero dropped onto it.
        auto game = StartLevel(
            {.heroX = 0, .floors = {GroundBox("Pit", 0, -30, 20)}, .objects = {Placed(c.slab, 0, 0)}});
        game->Object("Ellor").transform.SetPosition(Vec3(0, 0.05f, 0));
        game->Frames(2);
        EXPECT_NEAR(HeroAt(*game).y, 0, 0.05f) << "it bears the hero";
        ASSERT_TRUE(game->RunUntil([&] { return HeroAt(*game).y < -2; }, 3 * 60)) << "then gives way";
        game->RunFor(6);
        const std::string root = std::string(c.slab).substr(6);
        if (c.comesBack) {
            EXPECT_NEAR(game->Object(root).transform.Position().y, 0, 0.05f) << "back in its place";
        } else {
            EXPECT_FALSE(game->GetScene().FindPath("/" + root)) << "gone for good";
        }
    }
}

TEST(WorldPlatforms, TheHiddenBridgeAppearsAtTheGapAndCarriesTheHeroOver) {
    // A gap 4 wide from x = 2.5 to 6.5 over a deep pit; the zone at its lip.
    auto game = StartLevel({.heroX = -2,
                            .floors = {GroundBox("Near", -2.25f, 0, 9.5f), GroundBox("Far", 10.5f, 0, 8),
                                       GroundBox("Pit", 4.5f, -30, 4)},
                            .objects = {Placed("world/HiddenBridge", 2, 0)}});
    EXPECT_FALSE(game->Object("HiddenBridge/Bridge").ActiveSelf());
    ASSERT_TRUE(WalkRightPast(*game, 8));
    EXPECT_TRUE(game->Object("HiddenBridge/Bridge").ActiveSelf());
    EXPECT_NEAR(HeroAt(*game).y, 0, 0.05f) << "never fell into the gap";
}

TEST(WorldTraps, AHangingCrystalDropsOnTheHeroBelowForOneHeart) {
    // Hanging 3.5 over the floor; the default zone reaches the floor.
    auto game = StartLevel({.heroX = -1, .objects = {Placed("world/HangingCrystal", 3, 4.5f)}});
    const int hearts = Hearts(*game);
    game->Object("Ellor").transform.SetPosition(Vec3(3, 0, 0));
    game->RunFor(1.5f);
    EXPECT_EQ(Hearts(*game), hearts - 1);
    EXPECT_FALSE(game->GetScene().FindPath("/HangingCrystal")) << "shattered on the hero";
}

TEST(WorldTraps, AFalseWallCrumblesWithItsRockfallAsTheHeroWalksIn) {
    auto game = StartLevel({.heroX = 0, .objects = {Placed("world/CrumblingWall", 4, 0)}});
    AudioSource& rockfall = game->Find<AudioSource>("CrumblingWall/Rockfall");
    const SourceId sound = rockfall.Id();
    const int before = Plays(*game, sound);
    ASSERT_TRUE(WalkRightPast(*game, 6));
    EXPECT_FALSE(game->GetScene().FindPath("/CrumblingWall"));
    EXPECT_EQ(Plays(*game, sound), before + 1);
}

TEST(WorldLevers, TheLeverDropsItsBarrierAndTheHeroWalksOn) {
    json lever = Placed("world/Lever", 3, 0, {{"", {{"Lever._playerStopper", "/StoneBarrier"}}}});
    auto game = StartLevel({.heroX = 0, .objects = {Placed("world/StoneBarrier", 6, 0), lever}});
    ASSERT_TRUE(WalkRightPast(*game, 8));
    EXPECT_FALSE(game->Object("StoneBarrier").ActiveSelf());
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

} // namespace

namespace {

TEST(WorldTraps, TheCrusherComesDownOnTheHeroBelowItsPath) {
    // The block's way from 4.95 down to 1.95: its teeth reach 1.0 above the floor, into the hero.
    auto game = StartLevel({.heroX = 3, .objects = {Placed("world/Crusher", 3, 4.95f)}});
    const int hearts = Hearts(*game);
    ASSERT_TRUE(game->RunUntil([&] { return Hearts(*game) < hearts; }, 4 * 60));
    EXPECT_EQ(Hearts(*game), hearts - 1) << "one heart a touch";
}

TEST(WorldTraps, TheChainGateRisesAtTheHerosTouchAndLetsItThrough) {
    auto game = StartLevel({.heroX = 0, .objects = {Placed("world/ChainGate", 5, 0)}});
    ASSERT_TRUE(WalkRightPast(*game, 7, 5));
    EXPECT_FALSE(game->Find<Collider>("ChainGate/Gate").Enabled());
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

TEST(WorldTraps, QuickSandSinksUnderTheHeroAndRisesBackWhenItLeaves) {
    auto game = StartLevel(
        {.heroX = 0,
         .floors = {GroundBox("Left", -4, 0, 6), GroundBox("Right", 6, 0, 6), GroundBox("Pit", 1.5f, -6, 3)},
         .objects = {Placed("world/QuickSand", 1.5f, 0)}});
    game->Object("Ellor").transform.SetPosition(Vec3(1.5f, 0.05f, 0));
    game->RunFor(1.5f);
    const float sunk = game->Object("QuickSand").transform.Position().y;
    EXPECT_LT(sunk, -0.2f) << "sinking under the hero";
    EXPECT_LT(HeroAt(*game).y, -0.2f) << "and the hero with it";
    ASSERT_TRUE(WalkRightPast(*game, 4.5f, 4)) << "the hero wades out";
    game->RunFor(1);
    EXPECT_NEAR(game->Object("QuickSand").transform.Position().y, 0, 0.01f) << "back in place";
}

} // namespace

namespace {

TEST(WorldPlatforms, TheBoatCarriesTheHeroOnItsDeckWithoutTurningIt) {
    auto game = StartLevel({.heroX = 0,
                            .floors = {GroundBox("Left", -5, 0, 8), GroundBox("Right", 12, 0, 8)},
                            .objects = {Placed("world/Boat", 0, -0.01f)}});
    game->Object("Ellor").transform.SetPosition(Vec3(0, 0.5f, 0));
    game->RunFor(0.5f);
    ASSERT_EQ(game->Object("Ellor").Parent(), &game->Object("Boat/Deck")) << "riding the deck";
    ASSERT_TRUE(
        game->RunUntil([&] { return game->Object("Boat/Hull").transform.LocalScale().x < 0; }, 5 * 60))
        << "the boat turned about at the far end";
    EXPECT_NEAR(game->Object("Boat/Hull").transform.Position().x,
                game->Object("Boat/Deck").transform.Position().x, 1e-3f)
        << "hull and deck in lockstep";
    EXPECT_GT(game->Object("Ellor").transform.LocalScale().x, 0) << "the hero is not mirrored";
    EXPECT_GT(HeroAt(*game).x, 5) << "carried out with it";
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

} // namespace

namespace {

TEST(WorldLevers, TheStepsZoneSwapsItsLiftForTwoStepsThatBearTheHero) {
    // The zone at x = 3: the lift and the steps to its right.
    auto game = StartLevel({.heroX = 0, .objects = {Placed("world/CrystalSteps", 3, 0)}});
    EXPECT_TRUE(game->Object("CrystalSteps/Lift").ActiveSelf());
    EXPECT_FALSE(game->Object("CrystalSteps/Step1").ActiveSelf());
    EXPECT_FALSE(game->Object("CrystalSteps/Step2").ActiveSelf());
    ASSERT_TRUE(WalkRightPast(*game, 3.2f));
    EXPECT_FALSE(game->Object("CrystalSteps/Lift").ActiveSelf()) << "the lift is gone";
    for (const char* step : {"CrystalSteps/Step1", "CrystalSteps/Step2"}) {
        SCOPED_TRACE(step);
        SceneObject& shown = game->Object(step);
        EXPECT_TRUE(shown.ActiveSelf());
        const Vec3 top = shown.transform.Position();
        game->Object("Ellor").transform.SetPosition(top + Vec3(0, 0.05f, 0));
        game->RunFor(1);
        EXPECT_NEAR(HeroAt(*game).y, top.y, 0.05f) << "it bears the hero";
        EXPECT_NEAR(HeroAt(*game).x, top.x, 0.9f) << "on it, not beside it";
    }
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

TEST(WorldLevers, TheStepsZonesLiftCarriesTheHeroUpUntilTheZoneIsEntered) {
    // The hero on the lift, right of the zone, so it never enters it.
    auto game = StartLevel({.heroX = 0, .objects = {Placed("world/CrystalSteps", -3, 0)}});
    game->Object("Ellor").transform.SetPosition(Vec3(-0.5f, 0.05f, 0));
    ASSERT_TRUE(game->RunUntil([&] { return HeroAt(*game).y > 3.5f; }, 5 * 60)) << "carried up";
    EXPECT_NEAR(HeroAt(*game).x, -0.5f, 0.3f);
    EXPECT_TRUE(game->Object("CrystalSteps/Lift").ActiveSelf());
}

TEST(WorldLevers, TheCollapsingBridgeHoldsTheHeroAcrossAndFallsBehindIt) {
    // The bridge over a deep gap from x = -2 to 2, the banks either side.
    auto game = StartLevel(
        {.heroX = -4,
         .floors = {GroundBox("Near", -8, 0, 12), GroundBox("Far", 8, 0, 12), GroundBox("Pit", 0, -30, 4)},
         .objects = {Placed("world/CollapsingBridge", 0, 0)}});
    SceneObject& bridge = game->Object("CollapsingBridge");
    game->input.Press(Key::D);
    float lowest = HeroAt(*game).y;
    float bridgeLowest = bridge.transform.Position().y;
    ASSERT_TRUE(game->RunUntil(
        [&] {
            if (HeroAt(*game).x < 2) {
                lowest = std::min(lowest, HeroAt(*game).y);
                bridgeLowest = std::min(bridgeLowest, bridge.transform.Position().y);
            }
            return HeroAt(*game).x > 3.5f;
        },
        4 * 60));
    game->input.Release(Key::D);
    EXPECT_GT(lowest, -0.05f) << "the hero never sank while crossing";
    EXPECT_GT(bridgeLowest, -0.01f) << "the bridge held while the hero was on it";
    ASSERT_TRUE(game->RunUntil([&] { return bridge.transform.Position().y < -1; }, 60)) << "it falls";
    EXPECT_NEAR(HeroAt(*game).y, 0, 0.05f) << "the hero stands on the far bank";
    game->RunFor(3);
    EXPECT_FALSE(game->GetScene().FindPath("/CollapsingBridge")) << "gone 3 s after";
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

TEST(WorldLevers, TheBlockLeversPullFreesTheFrozenBlockWithTheFrostCracking) {
    // The block's top 5 over the floor at x = 6, the lever at 3 naming it.
    json lever = Placed("world/BlockLever", 3, 0, {{"", {{"Freeze.rb", "/FrozenBlock"}}}});
    auto game = StartLevel({.heroX = 0, .objects = {Placed("world/FrozenBlock", 6, 5), lever}});
    SceneObject& block = game->Object("FrozenBlock");
    const SourceId crack = game->Find<AudioSource>("BlockLever/Crack").Id();
    game->RunFor(1);
    EXPECT_NEAR(block.transform.Position().y, 5, 1e-3f) << "pinned while the lever is up";
    ASSERT_TRUE(WalkRightPast(*game, 3.5f));
    ASSERT_TRUE(game->RunUntil([&] { return block.transform.Position().y < 2.1f; }, 3 * 60)) << "it falls";
    game->RunFor(1);
    EXPECT_NEAR(block.transform.Position().y, 2, 0.05f) << "and lies on the floor";
    EXPECT_NEAR(block.transform.Position().x, 6, 0.05f) << "straight down";
    EXPECT_EQ(Plays(*game, crack), 1);
    EXPECT_TRUE(Problems(*game).empty()) << ::testing::PrintToString(Problems(*game));
}

} // namespace

namespace {

// The world's moving, dropping and removed parts, each placed alone, keep the layout rules
// (game/support/WorldLayout): nothing the code switches off, removes or drops carries the hero as its
// child, every shuttle starts on its route.
TEST(WorldLayoutRules, EveryMovingOrRemovedPartKeepsThem) {
    for (const char* name :
         {"world/CrystalLift", "world/CrystalLoop", "world/FallingSlab", "world/FallingSlabFast",
          "world/CrumblingSlab", "world/HiddenBridge", "world/HangingCrystal", "world/CrumblingWall",
          "world/Boat", "world/Crusher", "world/QuickSand", "world/Lever", "world/CrystalSteps",
          "world/CollapsingBridge", "world/FrozenBlock", "world/BlockLever"}) {
        SCOPED_TRACE(name);
        auto game = StartLevel({.heroX = -10, .objects = {Placed(name, 0, 2)}});
        EXPECT_EQ(WorldLayoutFaults(game->GetScene()), std::vector<std::string>{});
    }
}

} // namespace
