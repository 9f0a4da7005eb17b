// The layout checks the level tests run (tests/game/support/WorldLayout.hpp): each finds its breach in
// a small scene, names the object, and a sound layout passes them all.
#include "game/support/WorldLayout.hpp"

#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::testing::WorldLayoutFaults;
using nlohmann::json;

namespace {

json Object(const std::string& name, json components = json::array(), json children = json::array(),
            const std::string& tag = "Untagged", const std::string& layer = "Default") {
    return {
        {"name", name}, {"tag", tag}, {"layer", layer}, {"components", components}, {"children", children}};
}

// Three real objects, of which the shuttles below use only A and B as waypoints. Starting at C
// therefore breaks the route rule even though the path leads to an existing object.
json Waypoints() {
    return Object("Route", json::array(), {Object("A"), Object("B"), Object("C")});
}

// The name ends in the last character of the start path: "MovingPlatform" with "/Route/C" gives
// "MovingPlatformToC", which the expected faults spell out. It also keeps two shuttles of one type
// apart in a scene. The start path must not be empty, since its last character is cut out by
// position.
json Shuttle(const std::string& type, const std::string& start, const std::string& tag = "Platform") {
    return Object(
        type + "To" + start.substr(start.size() - 1),
        {{{"type", type}, {"pos1", "/Route/A"}, {"pos2", "/Route/B"}, {"speed", 1}, {"startPos", start}}},
        json::array(), tag);
}

// The pit object and its child each carry a collider and take their layer separately, so a case
// can put one of them off the hazard layer and leave the other on it.
json Pit(const std::string& layer, const std::string& colliderLayer) {
    return Object("Pit", {{{"type", "BoxCollider"}}, {{"type", "Die"}}},
                  {Object("Lip", {{{"type", "BoxCollider"}}}, json::array(), "Untagged", colliderLayer)},
                  "Untagged", layer);
}

// Every scene gets the route added, so the waypoint paths resolve without each case listing it.
// The objects are then written to text and loaded by a Harness, and the checks run on the loaded
// scene.
std::vector<std::string> FaultsOf(std::vector<json> objects) {
    objects.push_back(Waypoints());
    Harness game(json{{"format", 1}, {"objects", objects}}.dump());
    return WorldLayoutFaults(game.GetScene());
}

} // namespace

// Holds the near misses of the cases below: a ledge without the Platform tag, shuttles starting at
// either end of their route, an untagged boat and an untagged platform that falls forever. The
// plain FallingPlatform does carry the tag, which shows that the rule is not applied to every
// falling platform.
TEST(WorldLayout, ASoundLayoutHasNoFaults) {
    const std::vector<std::string> faults = FaultsOf({
        Object("Ledges", json::array(), {Object("Ledge")}),
        Object("Hero", {{{"type", "KeyBoardController"}, {"_platform", "/Ledges"}}}, json::array(), "Player"),
        Shuttle("MovingPlatform", "/Route/A"),
        Shuttle("MovingPlatform", "/Route/B"),
        Object("Deck",
               {{{"type", "Boat"}, {"pos1", "/Route/A"}, {"pos2", "/Route/B"}, {"startPos", "/Route/A"}}}),
        Object("Drop", {{{"type", "RigidBody"}}, {{"type", "FallingPlatformForewer"}}}),
        Object("Back", {{{"type", "RigidBody"}}, {{"type", "FallingPlatform"}}}, json::array(), "Platform"),
        Pit("Hazard", "Hazard"),
    });
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST(WorldLayout, EachBreachIsFoundAndNamed) {
    struct Case {
        const char* name;
        std::vector<json> objects;
        // The complete list in order, not a selection: a second fault raised by the same scene
        // fails the case.
        std::vector<std::string> faults;
    };
    // Each scene is meant to break one rule only. The boat starts at A, which is on its route, so
    // just its default Platform tag is reported; the shuttle starting at C is reported for its
    // start alone. In the messages the first path is the offending object and the last is the root
    // it was found under. They are the same when the root itself is tagged, as with /UpDown, and
    // differ for a child such as /Drop/Top.
    const Case cases[] = {
        {"a ledge the down key switches off, tagged Platform",
         {Object("Ledges", json::array(), {Object("Ledge", json::array(), json::array(), "Platform")}),
          Object("Hero", {{{"type", "KeyBoardController"}, {"_platform", "/Ledges"}}})},
         {"/Ledges/Ledge: tagged \"Platform\" inside the ledges the down key switches off, /Ledges"}},
        {"the platform a lever zone hides, tagged Platform",
         {Object("UpDown", json::array(), json::array(), "Platform"),
          Object("Zone", {{{"type", "LeverTraps"}, {"_upDownPlatformRB", "/UpDown"}}})},
         {"/UpDown: tagged \"Platform\" inside the platform a lever zone hides, /UpDown"}},
        {"a lever-dropped part, tagged Platform",
         {Object("Bridge", {{{"type", "RigidBody"}}, {{"type", "LeverTrapsGravity"}}}, json::array(),
                 "Platform")},
         {"/Bridge: tagged \"Platform\" inside a part a lever zone drops and removes, /Bridge"}},
        {"a forever-falling platform with a Platform child",
         {Object("Drop", {{{"type", "RigidBody"}}, {{"type", "FallingPlatformForewer"}}},
                 {Object("Top", json::array(), json::array(), "Platform")})},
         {"/Drop/Top: tagged \"Platform\" inside a platform removed after its fall, /Drop"}},
        {"a shuttle starting off its route",
         {Shuttle("MovingPlatform", "/Route/C")},
         {"/MovingPlatformToC: MovingPlatform.startPos is none of its waypoints"}},
        {"a crusher starting off its route",
         {Shuttle("UpDoTrap", "/Route/C", "Untagged")},
         {"/UpDoTrapToC: UpDoTrap.startPos is none of its waypoints"}},
        {"a boat tagged Platform",
         {Shuttle("Boat", "/Route/A")},
         {"/BoatToA: tagged \"Platform\" on a boat, which mirrors its rider as it turns"}},
        {"a pit off the hazard layer",
         {Pit("Ground", "Hazard")},
         {"/Pit: a death pit off the layer \"Hazard\""}},
        {"a pit's collider off the hazard layer",
         {Pit("Hazard", "Default")},
         {"/Pit/Lip: a death pit's collider off the layer \"Hazard\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FaultsOf(c.objects), c.faults);
    }
}
