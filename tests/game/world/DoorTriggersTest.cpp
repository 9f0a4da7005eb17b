// The triggers in front of key, castle and emerald doors: the hero carrying exactly one of the door's
// item opens it once (spending the item unless it is the castle's right door), whatever enters an
// armed trigger brings the count back into 0..1, and a spent trigger ignores everything.
#include "WorldKit.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "player/KeyHold.hpp"
#include "world/Door.hpp"
#include "world/ItemDoorTrigger.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using namespace ellor::testing;
using ellor::KeyHold;
using nlohmann::json;

namespace {

// A trigger zone at x = 10 in front of the door "Door" (opening time 0.6 s), and a visitor that the
// test puts into the zone and takes out again. The visitor carries a KeyHold switched off, so its
// counts are only what the test and the trigger make them (the hero's own upkeep would bring them
// into 0..1 every step).
std::unique_ptr<Harness> TriggerBeforeADoor(const json& trigger, const std::string& visitorTag = "Player") {
    json zone = Zone("DoorZone", "Untagged", "Default", 10, 1, 1, 2);
    json fields = trigger;
    // The path is added to a copy, so the trigger json in the table stays as written and the same
    // one can serve several cases.
    fields["door"] = "/Door";
    zone["components"].push_back(fields);
    // Without gravity the visitor stays where it is put: outside the zone at (0, 5) until a test
    // moves it.
    const json visitor = {{"name", "Visitor"},
                          {"tag", visitorTag},
                          {"position", {0, 5}},
                          {"components",
                           {{{"type", "RigidBody"}, {"gravityScale", 0}},
                            {{"type", "BoxCollider"}, {"size", {0.5, 0.5}}},
                            {{"type", "KeyHold"}, {"enabled", false}}}}};
    auto game = std::make_unique<Harness>(
        SceneWith({Wall("Door", 12, {{{"type", "Door"}, {"_time", 0.6f}}}), zone, visitor}));
    GiveController(*game, "Door", ParametersOnly({{"open", "bool"}}));
    // The components get their first frame before any test sets a count, so the counts below are
    // written into a scene that is already running.
    game->Frame();
    return game;
}

KeyHold& Hold(Harness& game) {
    return game.Find<KeyHold>("Visitor");
}

// Moves the visitor by hand into the middle of the zone and out again. The ticks after each move
// let the physics notice the overlap and then its end; without the second pair the next call would
// be the same touch going on, not a new one.
void Visit(Harness& game) {
    SceneObject& visitor = game.Object("Visitor");
    visitor.transform.SetPosition(Vec3(10, 1, 0));
    game.PhysicsTicks(2);
    visitor.transform.SetPosition(Vec3(0, 5, 0));
    game.PhysicsTicks(2);
}

// Tells what the door shows at the moment, not whether it was ever opened: closing the door makes
// this false again, while Spent below stays true.
bool Opened(Harness& game) {
    return game.Find<Animator>("Door").GetBool("open");
}

bool Spent(Harness& game) {
    return game.Find<ellor::ItemDoorTrigger>("DoorZone").Spent();
}

} // namespace

TEST(DoorTriggers, EachDoorsRule) {
    struct Case {
        const char* name;
        json trigger;
        const char* visitor;
        float key;
        float emerald;
        bool opened;
        float keyAfter;
        float emeraldAfter;
    };
    const json keyDoor = {{"type", "DoorTrigger"}};
    const json castleDoor = {{"type", "CastleRightDoor"}};
    const json emeraldDoor = {{"type", "EmeraldDoorTrigger"}};
    // Opening asks for exactly one, judged on the count as it was brought in. With 2 keys nothing
    // opens and the count drops to 1; if it were brought back first, the same touch would find 1
    // and open. Each trigger also looks after its own item alone: with one of each, the emerald
    // door takes the emerald and leaves the key at 1.
    const Case cases[] = {
        {"the key opens the key door and is spent", keyDoor, "Player", 1, 0, true, 0, 0},
        {"no key: nothing", keyDoor, "Player", 0, 0, false, 0, 0},
        {"two keys do not open it; the count goes back to 1", keyDoor, "Player", 2, 0, false, 1, 0},
        {"a count below zero goes back to 0", keyDoor, "Player", -1, 0, false, 0, 0},
        {"an emerald does not open a key door", keyDoor, "Player", 0, 1, false, 0, 1},
        {"not the hero: no opening", keyDoor, "Enemy", 1, 0, false, 1, 0},
        {"not the hero still brings the count back", keyDoor, "Enemy", 2, 0, false, 1, 0},
        {"the castle's right door leaves the key", castleDoor, "Player", 1, 0, true, 1, 0},
        {"the castle's right door needs exactly one", castleDoor, "Player", 2, 0, false, 1, 0},
        {"the emerald opens the emerald door and is spent", emeraldDoor, "Player", 1, 1, true, 1, 0},
        {"a key does not open an emerald door", emeraldDoor, "Player", 1, 0, false, 1, 0},
        {"spent in the scene: never opens, nothing changes",
         {{"type", "DoorTrigger"}, {"twokey", true}},
         "Player",
         2,
         0,
         false,
         2,
         0},
        {"an emerald door spent in the scene",
         {{"type", "EmeraldDoorTrigger"}, {"twoEmerald", true}},
         "Player",
         0,
         1,
         false,
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = TriggerBeforeADoor(c.trigger, c.visitor);
        // Written straight into the switched-off KeyHold, so odd values such as 2 or -1 are still
        // there when the trigger sees them.
        Hold(*game).key = c.key;
        Hold(*game).emerald = c.emerald;
        Visit(*game);
        EXPECT_EQ(Opened(*game), c.opened);
        // A trigger is spent either by opening during this visit or from the start by its field in
        // the scene. A refused visit must leave it armed, whatever it did to the count.
        EXPECT_EQ(Spent(*game), c.opened || c.trigger.contains("twokey") || c.trigger.contains("twoEmerald"));
        EXPECT_EQ(Hold(*game).key, c.keyAfter);
        EXPECT_EQ(Hold(*game).emerald, c.emeraldAfter);
    }
}

TEST(DoorTriggers, TwoKeysAreBroughtBackToOneAndTheNextTouchOpens) {
    auto game = TriggerBeforeADoor({{"type", "DoorTrigger"}});
    // The first touch brings 2 back to 1 without opening; the second then finds exactly one, opens
    // the door and takes the key, leaving 0.
    Hold(*game).key = 2;
    Visit(*game);
    ASSERT_FALSE(Opened(*game));
    ASSERT_EQ(Hold(*game).key, 1);
    Visit(*game);
    EXPECT_TRUE(Opened(*game));
    EXPECT_EQ(Hold(*game).key, 0);
}

TEST(DoorTriggers, OnceOpenedTheTriggerIgnoresEveryTouch) {
    auto game = TriggerBeforeADoor({{"type", "DoorTrigger"}});
    Hold(*game).key = 1;
    Visit(*game);
    ASSERT_TRUE(Spent(*game));
    // Closing sets the animator's "open" back to false, so another opening would be visible below.
    // It does not arm the trigger again.
    game->Find<ellor::Door>("Door").Close();
    Hold(*game).key = 1; // a second key
    Visit(*game);
    EXPECT_FALSE(Opened(*game)) << "not opened again";
    EXPECT_EQ(Hold(*game).key, 1) << "the second key is kept";
    // An armed trigger would turn this 2 into 1, so the unchanged count shows that a spent one
    // skips that step too, not just the opening.
    Hold(*game).key = 2;
    Visit(*game);
    EXPECT_EQ(Hold(*game).key, 2) << "no longer brought back either";
}

TEST(DoorTriggers, TheDoorStopsBlockingItsOpeningTimeAfterTheTouch) {
    auto game = TriggerBeforeADoor({{"type", "EmeraldDoorTrigger"}});
    Hold(*game).emerald = 1;
    Visit(*game);
    ASSERT_TRUE(Opened(*game));
    // The visit lasts only four physics ticks, so the door is already shown open but its 0.6 s
    // have not passed. The 0.65 s below go just beyond them.
    EXPECT_TRUE(game->Find<BoxCollider>("Door").Enabled());
    game->RunFor(0.65f);
    EXPECT_FALSE(game->Find<BoxCollider>("Door").Enabled());
}

namespace {

// The hero with its key slots on the ground; a key at x = 3, a castle's right door at x = 8 and a key
// door at x = 14, each with its trigger zone just before it.
std::unique_ptr<Harness> CastleLevel() {
    const json slots = {
        {"name", "AllCanvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", json::array()}};
    json canvas = slots;
    for (const char* panel : {"KeyLeft", "EmeraldLeft", "KeyRight", "EmeraldRight"}) {
        // The panels start switched off, so finding KeyLeft active later proves that taking the
        // key showed it.
        canvas["children"].push_back(
            {{"name", panel}, {"active", false}, {"components", {{{"type", "RectTransform"}}}}});
    }
    // Here KeyHold is left switched on, unlike the visitor's, so the hero's own upkeep runs along
    // with the triggers. Its paths must match the names of the panels above and of the hero's two
    // sounds.
    const json keyHold = {{"type", "KeyHold"},
                          {"KeyPanelLeft", "/AllCanvas/KeyLeft"},
                          {"EmeraldPanelLeft", "/AllCanvas/EmeraldLeft"},
                          {"KeyPanelRight", "/AllCanvas/KeyRight"},
                          {"EmeraldPanelRight", "/AllCanvas/EmeraldRight"},
                          {"soundKey", "Audio/Key"},
                          {"soundEmerald", "Audio/Emerald"}};
    const json key = {{"name", "Key"},
                      {"tag", "key"},
                      {"layer", "Pickup"},
                      {"position", {3, 0.6}},
                      {"components", {{{"type", "BoxCollider"}, {"size", {0.4, 0.4}}, {"isTrigger", true}}}}};
    // Each zone is centred 1 before its door, at 7 for the door at 8 and at 13 for the one at 14,
    // so the hero touches the trigger before the door stops it.
    json castleZone = Zone("CastleZone", "Untagged", "HeroZone", 7, 1.5f, 0.8f, 3);
    castleZone["components"].push_back({{"type", "CastleRightDoor"}, {"door", "/CastleDoor"}});
    json keyZone = Zone("KeyZone", "Untagged", "HeroZone", 13, 1.5f, 0.8f, 3);
    keyZone["components"].push_back({{"type", "DoorTrigger"}, {"door", "/KeyDoor"}});
    auto game = std::make_unique<Harness>(
        SceneWith({GroundBox("Ground", 0, 0, 60), PassPlatforms(40, 8, 2), canvas,
                   Hero({.components = {keyHold},
                         .audio = {Sound("Key", "pickup_scroll"), Sound("Emerald", "pickup_scroll")}}),
                   key, castleZone, keyZone, Wall("CastleDoor", 8, {{{"type", "Door"}, {"_time", 0.6f}}}),
                   Wall("KeyDoor", 14, {{{"type", "Door"}, {"_time", 0.6f}}})}));
    GiveHeroParameters(*game, "Ellor");
    // Both doors need the "open" parameter, since each one's opening is read back from its own
    // animator.
    for (const char* door : {"CastleDoor", "KeyDoor"}) {
        GiveController(*game, door, ParametersOnly({{"open", "bool"}}));
    }
    game->Frame();
    return game;
}

} // namespace

TEST(DoorTriggers, TheHeroTakesAKeyThroughTheCastlesRightDoorAndSpendsItOnTheNextDoor) {
    auto game = CastleLevel();
    // The key lies at x = 3, so reaching 4 takes the hero through it.
    ASSERT_TRUE(WalkUntil(*game, Key::D, 4));
    EXPECT_EQ(game->Find<KeyHold>("Ellor").key, 1);
    EXPECT_TRUE(game->Object("/AllCanvas/KeyLeft").ActiveSelf());

    // The limit of 3 s leaves room for the 0.6 s in which the opened door still blocks the way.
    ASSERT_TRUE(WalkUntil(*game, Key::D, 9, 3)) << "through the castle's right door";
    EXPECT_TRUE(game->Find<Animator>("CastleDoor").GetBool("open"));
    EXPECT_EQ(game->Find<KeyHold>("Ellor").key, 1) << "the castle's right door leaves the key";

    // This works with a single key in the level only because the castle's door left the count at
    // 1; had it been spent there, this zone would find 0 and the hero would be stopped at x = 14.
    ASSERT_TRUE(WalkUntil(*game, Key::D, 15, 3)) << "and through the key door";
    EXPECT_TRUE(game->Find<Animator>("KeyDoor").GetBool("open"));
    EXPECT_EQ(game->Find<KeyHold>("Ellor").key, 0);
    EXPECT_FALSE(game->Object("/AllCanvas/KeyLeft").ActiveSelf()) << "the spent key's icon is gone";
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
}
