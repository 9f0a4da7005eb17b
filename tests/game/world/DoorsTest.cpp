// Doors: a Door plays its opening and stops blocking `_time` seconds later, a DontCloseDoor stops
// blocking at once; closing either only plays the closing, and the way stays free.
#include "WorldKit.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "world/DontCloseDoor.hpp"
#include "world/Door.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using namespace ellor::testing;
using nlohmann::json;

namespace {

// The hero on the ground at x = 0 and a door standing in its way at x = 2.
std::unique_ptr<Harness> HeroBeforeADoor(const json& doorComponent) {
    // The hero is part of the scene so that the tests can check the way by walking through it, not
    // just by looking at the collider.
    auto game = std::make_unique<Harness>(SceneWith(
        {GroundBox("Ground", 0, 0, 30), PassPlatforms(40, 8, 2), Hero(), Wall("Door", 2, {doorComponent})}));
    GiveHeroParameters(*game, "Ellor");
    GiveController(*game, "Door", ParametersOnly({{"open", "bool"}}));
    game->Frame();
    return game;
}

// Blocking and looking open are read from two components, the collider and the animator, because
// they change apart: a closed door may look shut and still let the hero through.
bool Blocks(Harness& game) {
    return game.Find<BoxCollider>("Door").Enabled();
}
bool ShownOpen(Harness& game) {
    return game.Find<Animator>("Door").GetBool("open");
}

} // namespace

TEST(Door, StopsBlockingItsOpeningTimeAfterOpening) {
    struct Case {
        const char* name;
        float time;
    };
    for (const Case c : {Case{"at once", 0}, Case{"the plan's 0.6 s", 0.6f}, Case{"a slow gate", 1.5f}}) {
        SCOPED_TRACE(c.name);
        auto game = HeroBeforeADoor({{"type", "Door"}, {"_time", c.time}});
        game->Find<ellor::Door>("Door").Open();
        EXPECT_TRUE(ShownOpen(*game));
        // The checks lie 0.05 s on either side of the opening time: for 0.6 s the door still
        // blocks at 0.55 and is free at 0.65. A time of 0 has no waiting to look at, so the first
        // check is skipped.
        if (c.time > 0) {
            game->RunFor(c.time - 0.05f);
            EXPECT_TRUE(Blocks(*game)) << "still swinging";
        }
        game->RunFor(0.1f);
        EXPECT_FALSE(Blocks(*game));
    }
}

TEST(Door, KeepsTheHeroBackUntilItsTimeAndLetsItThroughAfter) {
    auto game = HeroBeforeADoor({{"type", "Door"}, {"_time", 0.6f}});
    EXPECT_FALSE(WalkUntil(*game, Key::D, 2.5f, 1.5f)) << "the closed door stops the hero";
    EXPECT_LT(HeroX(*game), 2);

    game->Find<ellor::Door>("Door").Open();
    // Only 0.4 of the 0.6 s are spent walking here, so the door still blocks; the next walk
    // outlasts the rest.
    EXPECT_FALSE(WalkUntil(*game, Key::D, 2.5f, 0.4f)) << "the leaves are still in the way";
    EXPECT_TRUE(WalkUntil(*game, Key::D, 3.5f, 2));
}

TEST(Door, ClosingPlaysTheClosingAndLeavesTheWayFree) {
    auto game = HeroBeforeADoor({{"type", "Door"}, {"_time", 0.6f}});
    auto& door = game->Find<ellor::Door>("Door");
    door.Open();
    // One second is well past the 0.6 s, so the collider is already off when the door is closed,
    // and closing must not switch it on again.
    game->RunFor(1);
    door.Close();
    game->Frame();
    EXPECT_FALSE(ShownOpen(*game));
    EXPECT_FALSE(Blocks(*game));
    EXPECT_TRUE(WalkUntil(*game, Key::D, 3.5f, 2));
}

TEST(Door, ClosedBeforeItsTimeStillFreesTheWay) {
    auto game = HeroBeforeADoor({{"type", "Door"}, {"_time", 0.6f}});
    auto& door = game->Find<ellor::Door>("Door");
    door.Open();
    game->RunFor(0.2f);
    door.Close();
    // 0.2 s and 0.5 s make 0.7 s since the opening, past its 0.6 s: closing in between does not
    // call off the release already under way.
    game->RunFor(0.5f);
    EXPECT_FALSE(ShownOpen(*game));
    EXPECT_FALSE(Blocks(*game));
}

TEST(Door, WithoutAColliderOnlyPlaysItsOpening) {
    Harness game(SceneWith(
        {{{"name", "Arch"}, {"components", {{{"type", "Animator"}}, {{"type", "Door"}, {"_time", 0.3f}}}}}}));
    GiveController(game, "Arch", ParametersOnly({{"open", "bool"}}));
    game.Frame();
    game.Find<ellor::Door>("Arch").Open();
    // Runs past the 0.3 s so that the moment of release comes with no collider to switch off; it
    // must pass without a failed callback.
    game.RunFor(0.5f);
    EXPECT_TRUE(game.Find<Animator>("Arch").GetBool("open"));
    EXPECT_EQ(FailedCallbacks(game), std::vector<std::string>{});
}

TEST(DontCloseDoor, FreesTheWayAtOnceAndStaysFreeWhenClosed) {
    auto game = HeroBeforeADoor({{"type", "DontCloseDoor"}});
    auto& door = game->Find<ellor::DontCloseDoor>("Door");
    door.Open();
    // No frame runs between opening and this check, so the collider has to be switched off within
    // the call itself.
    EXPECT_FALSE(Blocks(*game)) << "no waiting for the leaves";
    EXPECT_TRUE(ShownOpen(*game));
    door.Close();
    EXPECT_FALSE(ShownOpen(*game));
    EXPECT_FALSE(Blocks(*game));
    EXPECT_TRUE(WalkUntil(*game, Key::D, 3.5f, 2));
}
