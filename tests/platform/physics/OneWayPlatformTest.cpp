// One-way platforms: bodies jump up through them without contacts, then land and stand on them.
#include "platform/physics/OneWayPlatform.hpp"

#include "ContactRecorder.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/RigidBody.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// Launches or drops a box at a thin ledge and checks from which side the ledge is solid. Contact
// recorders turn collisions into text lines, which the tests search for enter and exit while the
// transform gives the height. The shared ledge and jumper come without a floor, so a box that
// misses the ledge keeps falling. The ledge spans y 1.9 to 2.1, so a box of half height 0.25 rests
// on it at 2.35.
const std::string kPlatform =
    R"({"name":"Ledge","position":[0,2],"components":[{"type":"BoxCollider","size":[4,0.2]},
    {"type":"OneWayPlatform"},{"type":"ContactRecorder","label":"ledge"}]})";
const std::string kJumper =
    R"({"name":"Jumper","position":[0,0.25],"components":[{"type":"RigidBody","freezeRotation":true},
    {"type":"BoxCollider","size":[0.5,0.5]},{"type":"ContactRecorder","label":"jumper"}]})";

} // namespace

TEST(OneWayPlatform, PassUpThroughThenLandWithoutContactsWhilePassing) {
    Harness game(SceneOf({kPlatform, kJumper}), Bare());
    auto& body = game.Find<RigidBody>("Jumper");
    SceneObject& jumper = game.Object("Jumper");
    body.SetVelocity(Vec2(0, 9)); // apex about 4.1 above the start: well over the ledge
    float highest = 0;
    int enters = 0;
    // 200 ticks of 0.02 s make 4 s. Going up and landing takes about 1.6 s, so the rest shows that
    // standing still adds no further enter or exit.
    for (int step = 0; step < 200; ++step) {
        const auto lines = StepContacts(game);
        highest = std::max(highest, jumper.transform.Position().y);
        for (const auto& line : lines) {
            if (line.find("enter") != std::string::npos) {
                ++enters;
                EXPECT_GT(jumper.transform.Position().y, 2.3f)
                    << "entered while still passing, step " << step;
                EXPECT_LE(body.Velocity().y, 0.01f) << "on the way down";
            }
            EXPECT_EQ(line.find("exit"), std::string::npos) << line;
        }
    }
    EXPECT_GT(highest, 3.5f) << "went through the ledge on the way up";
    EXPECT_EQ(enters, 2) << "one enter on each side, on landing";
    EXPECT_NEAR(jumper.transform.Position().y, 2.1f + 0.25f, 0.03f) << "standing on top";
}

TEST(OneWayPlatform, SolidFromAboveAndDropThroughWhenDeactivated) {
    Harness game(SceneOf({kPlatform, R"({"name":"Jumper","position":[0,3],"components":[{"type":"RigidBody"},
                              {"type":"BoxCollider","size":[0.5,0.5]},{"type":"ContactRecorder","label":"jumper"}]})"}),
                 Bare());
    game.PhysicsTicks(60);
    SceneObject& jumper = game.Object("Jumper");
    EXPECT_NEAR(jumper.transform.Position().y, 2.35f, 0.03f);
    ClearContacts(game);
    game.Object("Ledge").SetActive(false);
    // Read before another tick, so the deactivation itself has to deliver the exit.
    EXPECT_EQ(Contacts(game), (std::vector<std::string>{"jumper:collision-exit:Ledge"}));
    // 0.5 s of free fall is about 1.2 units, which puts the whole box below the ledge's underside
    // before the ledge comes back.
    game.PhysicsTicks(25);
    game.Object("/Ledge").SetActive(true);
    game.PhysicsTicks(30);
    EXPECT_LT(jumper.transform.Position().y, 1.0f) << "dropped through and did not snap back on top";
}

TEST(OneWayPlatform, WithoutTheRuleTheLedgeIsSolidFromBelow) {
    Harness game(SceneOf({kPlatform, kJumper}), Bare());
    game.Find<OneWayPlatform>("Ledge").SetEnabled(false);
    game.Find<RigidBody>("Jumper").SetVelocity(Vec2(0, 9));
    game.PhysicsTicks(60);
    // The underside at 1.9 stops the centre near 1.65; passing through would leave it near 4 after
    // these 1.2 s.
    EXPECT_LT(game.Object("Jumper").transform.Position().y, 2.0f) << "bumped its head";
    EXPECT_FALSE(Contacts(game, {"jumper:collision-enter:Ledge"}).empty());
}

TEST(OneWayPlatform, WalkingOnFromFloorLevelStaysOnTop) {
    Harness game(
        SceneOf(
            {R"({"name":"Floor","position":[-5,-0.5],"components":[{"type":"BoxCollider","size":[10,1],"friction":0}]})",
             R"({"name":"Ledge","position":[2,-0.085],"components":[{"type":"BoxCollider","size":[4,0.2],
                                "friction":0},{"type":"OneWayPlatform"}]})",
             R"({"name":"Walker","position":[-1,0.25],"components":[{"type":"RigidBody","freezeRotation":true,
                                "velocity":[8,0]},{"type":"BoxCollider","size":[0.5,0.5],"friction":0}]})"}),
        Bare());
    SceneObject& walker = game.Object("Walker");
    // At 8 units/s the way from -1 to 3 takes about 0.5 s; the clock limit ends the loop if the
    // walker gets stuck.
    while (walker.transform.Position().x < 3 && game.Context().clock.Time() < 5) {
        game.PhysicsTicks(1);
    }
    EXPECT_GE(walker.transform.Position().x, 3.0f);
    // The ledge's top is a hair above the floor, so a fast walker first meets its side.
    EXPECT_NEAR(walker.transform.Position().y, 0.265f, 0.03f) << "walked onto the ledge instead of through it";
}
