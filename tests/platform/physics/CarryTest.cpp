// Bodies carried by a parent that code moves: the carry is no teleport, and a dynamic body is held
// back by the walls it would be carried into, while walls it only slides along, its carrier's own
// colliders, one-way ledges and other dynamic bodies let it go on.
#include "ContactRecorder.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/RigidBody.hpp"

#include <gtest/gtest.h>
#include <string>

using namespace platform;
using namespace platform::testing;

namespace {

// "Cart", a plain object with a solid child "Deck" (its top 0.5 under the rider), carries "Rider" (a
// dynamic 1 × 1 box without gravity, its centre at the cart's origin). `others` are more objects.
std::string CartScene(const std::string& others) {
    return SceneOf({R"({"name":"Cart","children":[
            {"name":"Deck","position":[0,-1.25],"components":[{"type":"BoxCollider","size":[3,0.5]}]},
            {"name":"Rider","components":[{"type":"RigidBody","gravityScale":0,"freezeRotation":true},
                                          {"type":"BoxCollider"}]}]})",
                    others});
}

// Moves the cart by `step` before each of `steps` physics steps.
void Drive(Harness& game, Vec2 step, int steps) {
    SceneObject& cart = game.Object("Cart");
    for (int i = 0; i < steps; ++i) {
        cart.transform.Translate(Vec3(step, 0));
        game.PhysicsTicks(1);
    }
}

Vec3 RiderAt(Harness& game) {
    return game.Object("Rider").transform.Position();
}

} // namespace

TEST(Carry, AParentMovedByCodeCarriesItsChildBodyWithoutATeleport) {
    Harness game(CartScene(R"({"name":"Nothing"})"), Bare());
    game.PhysicsTicks(1);
    auto& rider = game.Find<RigidBody>("Rider");
    game.Object("Cart").transform.Translate(Vec3(2, 1, 0));
    const BodyCarry carry = rider.CarrySinceStep();
    EXPECT_TRUE(carry.carried);
    EXPECT_EQ(carry.shift, Vec2(2, 1));
    EXPECT_EQ(carry.linear, glm::mat2(1.0f));
    EXPECT_EQ(rider.TeleportCount(), 0u);
    game.PhysicsTicks(1);
    EXPECT_EQ(rider.TeleportCount(), 0u) << "the step takes the carry up as no teleport";
    EXPECT_EQ(rider.CarrySinceStep().shift, Vec2(0, 0)) << "nothing carried since";

    // The rider moved by code, or given another parent, is no longer carried.
    game.Object("Rider").transform.Translate(Vec3(0.5f, 0, 0));
    EXPECT_FALSE(rider.CarrySinceStep().carried);
    EXPECT_EQ(rider.TeleportCount(), 1u);
    game.PhysicsTicks(1);
    game.Object("Rider").SetParent(nullptr);
    EXPECT_FALSE(rider.CarrySinceStep().carried);
}

TEST(Carry, ADynamicBodyIsHeldBackByTheWallsItWouldBeCarriedInto) {
    struct Case {
        const char* name;
        std::string wall;
        Vec2 step;     // the cart's move per step
        Vec2 riderEnd; // where the rider ends
        float tolerance;
        int steps = 20;
    };
    const Case cases[] = {
        {"a wall ahead stops it at the wall",
         R"({"name":"Wall","position":[2.5,0],"components":[{"type":"BoxCollider","size":[1,4]}]})",
         {0.1f, 0},
         {1.5f, 0},
         0.03f},
        {"one long carry (after a slow frame) stops at a thin wall, not beyond it",
         R"({"name":"Wall","position":[1.25,0],"components":[{"type":"BoxCollider","size":[0.5,4]}]})",
         {1.4f, 0},
         {0.5f, 0},
         0.03f,
         1},
        {"a ceiling stops it going up",
         R"({"name":"Ceiling","position":[0,2.5],"components":[{"type":"BoxCollider","size":[6,1]}]})",
         {0, 0.1f},
         {0, 1.5f},
         0.03f},
        {"a kinematic wall stops it too",
         R"({"name":"Wall","position":[2.5,0],"components":[{"type":"RigidBody","bodyType":"Kinematic"},
                                                          {"type":"BoxCollider","size":[1,4]}]})",
         {0.1f, 0},
         {1.5f, 0},
         0.03f},
        {"a wall it slides along is no stop",
         R"({"name":"Wall","position":[1,0],"components":[{"type":"BoxCollider","size":[1,10]}]})",
         {0, 0.1f},
         {0, 2},
         0.03f},
        {"into a wall on the diagonal: it still goes up",
         R"({"name":"Wall","position":[2.5,0],"components":[{"type":"BoxCollider","size":[1,10]}]})",
         {0.1f, 0.1f},
         {1.5f, 2},
         0.03f},
        {"a one-way ledge lets it through",
         R"({"name":"Ledge","position":[0,1.5],"components":[{"type":"BoxCollider","size":[6,0.2]},
                                                           {"type":"OneWayPlatform"}]})",
         {0, 0.1f},
         {0, 2},
         0.05f},
        {"nothing in the way", R"({"name":"Nothing"})", {0.1f, 0}, {2, 0}, 1e-4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness game(CartScene(c.wall), Bare());
        game.PhysicsTicks(1);
        Drive(game, c.step, c.steps);
        game.PhysicsTicks(5);
        EXPECT_NEAR(RiderAt(game).x, c.riderEnd.x, c.tolerance);
        EXPECT_NEAR(RiderAt(game).y, c.riderEnd.y, c.tolerance);
        EXPECT_EQ(game.Object("Rider").Parent(), &game.Object("Cart"));
        EXPECT_EQ(game.Find<RigidBody>("Rider").TeleportCount(), 0u);
    }
}

// Another dynamic body in the way is pushed along, not a wall.
TEST(Carry, ADynamicBodyInTheWayIsPushedAlong) {
    Harness game(CartScene(R"({"name":"Crate","position":[1.6,0],"components":[
                     {"type":"RigidBody","gravityScale":0,"freezeRotation":true},{"type":"BoxCollider"}]})"),
                 Bare());
    game.PhysicsTicks(1);
    Drive(game, {0.05f, 0}, 20);
    // A wall there would have stopped the rider at 0.6.
    EXPECT_GT(RiderAt(game).x, 0.75f) << "carried on (losing a little to the push)";
    EXPECT_GT(game.Object("Crate").transform.Position().x, 1.75f) << "the crate was pushed";
}
