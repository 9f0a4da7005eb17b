// Levers: every touch of the hero pulls ("Lever") and removes the barrier for good; the pull's clip
// reaches doors elsewhere through an EventRelay beside the lever's animator.
#include "WorldKit.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/physics/BoxCollider.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using namespace ellor::testing;
using nlohmann::json;

namespace {

// Builds the lever as one object: trigger collider, animator, lever component, then whatever
// `more` holds. The extras go on this same object, which is how the last test puts its relay
// beside the animator the clip plays on.
json LeverZone(json more = json::array()) {
    // Size 1 × 2, raised by 1 and placed at x = 2: the zone spans x 1.5 to 2.5 and y 0 to 2. The
    // distances walked in the tests depend on this.
    json components = {{{"type", "BoxCollider"}, {"size", {1, 2}}, {"offset", {0, 1}}, {"isTrigger", true}},
                       {{"type", "Animator"}},
                       {{"type", "Lever"}, {"_playerStopper", "/Barrier"}}};
    for (const json& extra : more) {
        components.push_back(extra);
    }
    return {{"name", "Lever"}, {"position", {2, 0}}, {"components", components}};
}

// `leverComponents` are added to the lever itself, `more` as further objects of the scene. The
// lever's animator gets no controller here, so each test gives it one before running any frames.
std::unique_ptr<Harness> HeroBeforeALever(json leverComponents = json::array(), json more = json::array()) {
    json objects = json::array({GroundBox("Ground", 0, 0, 40), PassPlatforms(40, 8, 2), Hero(),
                                LeverZone(std::move(leverComponents)), Wall("Barrier", 6)});
    for (const json& extra : more) {
        objects.push_back(extra);
    }
    auto game = std::make_unique<Harness>(json{{"format", 1}, {"objects", objects}}.dump());
    GiveHeroParameters(*game, "Ellor");
    return game;
}

// Reads the trigger while it is still pending, so it suits a controller with no transition that
// uses the trigger up. The relay test has such a transition and looks at the doors instead.
bool Pulled(Harness& game) {
    return game.Find<Animator>("Lever").IsTriggerSet("Lever");
}

} // namespace

TEST(Lever, EveryTouchOfTheHeroPullsAndTheBarrierIsGoneForGood) {
    auto game = HeroBeforeALever();
    GiveController(*game, "Lever", ParametersOnly({{"Lever", "trigger"}}));
    game->Frame();
    EXPECT_FALSE(Pulled(*game));
    ASSERT_TRUE(WalkUntil(*game, Key::D, 2.2f));
    game->PhysicsTicks(2);
    EXPECT_TRUE(Pulled(*game));
    EXPECT_FALSE(game->Object("Barrier").ActiveSelf());

    // Without this reset the trigger of the first pull would still be set and the check after the
    // way back would prove nothing. Walking to 4 leaves the zone on its right, and going back to 0
    // crosses all of it.
    game->Find<Animator>("Lever").ResetTrigger("Lever");
    ASSERT_TRUE(WalkUntil(*game, Key::D, 4));
    ASSERT_TRUE(WalkUntil(*game, Key::A, 0));
    EXPECT_TRUE(Pulled(*game)) << "walking back through pulls again";
    EXPECT_FALSE(game->Object("Barrier").ActiveSelf());
    EXPECT_TRUE(WalkUntil(*game, Key::D, 7)) << "the barrier's place is free";
}

TEST(Lever, OnlyTheHeroPullsIt) {
    const json crate = {
        {"name", "Crate"},
        {"tag", "Enemy"},
        {"position", {2, 3}},
        {"components", {{{"type", "RigidBody"}}, {{"type", "BoxCollider"}, {"size", {0.5, 0.5}}}}}};
    // The crate hangs straight above the lever, at x = 2 and y = 3, so its fall takes it into the
    // zone, whose top is at 2.
    auto game = HeroBeforeALever(json::array(), {crate});
    GiveController(*game, "Lever", ParametersOnly({{"Lever", "trigger"}}));
    game->RunFor(1.5f);
    ASSERT_LT(game->Object("Crate").transform.Position().y, 1) << "the crate fell through the zone";
    EXPECT_FALSE(Pulled(*game));
    EXPECT_TRUE(game->Object("Barrier").ActiveSelf());
}

TEST(Lever, ItsClipOpensDoorsElsewhereThroughARelay) {
    // The pull's clip calls "Relay" with "Pulled" 0.3 s in; the relay opens a gate that frees the way
    // at once and a door that frees it after its opening time.
    const json relay = {{"type", "EventRelay"},
                        {"relays",
                         {{{"name", "Pulled"},
                           {"calls",
                            {{{"target", "/Gate"}, {"operation", "Open"}},
                             {{"target", "/Shutter"}, {"operation", "Open"}}}}}}}};
    auto game = HeroBeforeALever({relay}, {Wall("Gate", 8, {{{"type", "DontCloseDoor"}}}),
                                           Wall("Shutter", 10, {{{"type", "Door"}, {"_time", 0.6f}}})});
    // The trigger takes Rest to Pull, and Pull returns to Rest once its 0.5 s have played, after
    // the event at 0.3 s.
    const json pull = {
        {"format", 1},
        {"clips",
         {{{"name", "Rest"}, {"length", 1}, {"loop", true}},
          {{"name", "Pull"},
           {"length", 0.5},
           {"events", {{{"t", 0.3}, {"name", "Relay"}, {"arg", "Pulled"}}}}}}},
        {"parameters", {{{"name", "Lever"}, {"type", "trigger"}}}},
        {"states", {{{"name", "Rest"}, {"clip", "Rest"}}, {{"name", "Pull"}, {"clip", "Pull"}}}},
        {"defaultState", "Rest"},
        {"transitions",
         {{{"from", "Rest"}, {"to", "Pull"}, {"conditions", {{{"param", "Lever"}, {"op", "if"}}}}},
          {{"from", "Pull"}, {"to", "Rest"}, {"hasExitTime", true}, {"exitTime", 1}}}}};
    GiveController(*game, "Lever", pull);
    for (const char* door : {"Gate", "Shutter"}) {
        GiveController(*game, door, ParametersOnly({{"open", "bool"}}));
    }
    game->Frame();
    ASSERT_TRUE(WalkUntil(*game, Key::D, 2.2f));
    EXPECT_TRUE(game->Find<BoxCollider>("Gate").Enabled()) << "the clip has not reached its event";

    // The pull has already begun, so 0.4 s more passes the event at 0.3 s, yet falls short of the
    // shutter's 0.6 s after it.
    game->RunFor(0.4f);
    EXPECT_FALSE(game->Find<BoxCollider>("Gate").Enabled());
    EXPECT_TRUE(game->Find<Animator>("Gate").GetBool("open"));
    EXPECT_TRUE(game->Find<Animator>("Shutter").GetBool("open"));
    EXPECT_TRUE(game->Find<BoxCollider>("Shutter").Enabled());
    // Now at least 1.1 s have gone by since the pull, more than the 0.3 + 0.6 = 0.9 s the shutter
    // needs.
    game->RunFor(0.7f);
    EXPECT_FALSE(game->Find<BoxCollider>("Shutter").Enabled());
    EXPECT_TRUE(WalkUntil(*game, Key::D, 11));
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
}
