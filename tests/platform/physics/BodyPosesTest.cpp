// The poses a body had around its last step, and its teleport count: what drawing interpolates with.
#include "ContactRecorder.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/RigidBody.hpp"
#include "support/Harness.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;

namespace {

// "Wheel" moves right and turns; "Rider" is a body under the plain object "Cart".
std::unique_ptr<Harness> Spinner() {
    // With gravity and angular drag at zero, the wheel keeps its speed of 3 and its spin of 90
    // from step to step, so expected poses are plain products with the step length. Rider gives no
    // position of its own, so it sits at the cart's origin, (10, 0).
    return std::make_unique<Harness>(
        SceneOf({R"({"name":"Wheel","position":[1,2],"components":[
                                {"type":"RigidBody","gravityScale":0,"velocity":[3,0],"angularVelocity":90,
                                 "angularDrag":0},{"type":"BoxCollider"}]})",
                 R"({"name":"Cart","position":[10,0],"children":[{"name":"Rider","components":[
                                {"type":"RigidBody","gravityScale":0},{"type":"BoxCollider"}]}]})"}),
        HarnessOptions::Bare());
}

} // namespace

TEST(BodyPoses, BeforeAndAfterSpanTheLastStep) {
    auto game = Spinner();
    auto& wheel = game->Find<RigidBody>("Wheel");
    // Not stepped yet: both are where it entered.
    EXPECT_EQ(wheel.PoseBeforeStep().position, Vec2(1, 2));
    EXPECT_EQ(wheel.PoseAfterStep().position, Vec2(1, 2));
    game->PhysicsTicks(3);
    const float dt = game->Context().clock.FixedDeltaTime();
    // Three steps have run, so before is the end of step two and after is the end of step three.
    // Their difference is one step of motion, while after measured from the start holds all three.
    const BodyPose before = wheel.PoseBeforeStep();
    const BodyPose after = wheel.PoseAfterStep();
    EXPECT_EQ(after.position, wheel.Position());
    EXPECT_FLOAT_EQ(after.angle, wheel.Rotation());
    EXPECT_NEAR(after.position.x - before.position.x, 3 * dt, 1e-5f);
    // From x = 1 at speed 3, three steps cover 3 · 3 · dt = 9 · dt; the angle likewise reaches 3 ·
    // 90 · dt. Rounding adds up over the steps, so the totals need looser tolerances than the
    // differences.
    EXPECT_NEAR(after.position.x, 1 + 9 * dt, 1e-4f);
    EXPECT_NEAR(after.angle - before.angle, 90 * dt, 1e-3f);
    EXPECT_NEAR(after.angle, 270 * dt, 1e-2f);
}

// A parent moved by code carries its child body: no teleport of the child (see CarryTest.cpp).
TEST(BodyPoses, TeleportCountsWritesByCodeOnly) {
    struct Case {
        const char* what;
        const char* body;
        std::function<void(Harness&)> act;
        unsigned expected;
    };
    const Case cases[] = {
        {"position write", "Wheel",
         [](Harness& g) {
             g.Object("Wheel").transform.SetPosition({5, 5, 0});
         },
         1},
        {"rotation write", "Wheel",
         [](Harness& g) { g.Object("Wheel").transform.SetRotation(RotationZ(30)); }, 1},
        {"two writes before one step", "Wheel",
         [](Harness& g) {
             // Both writes fall between the same two steps, so they make one teleport, not two.
             g.Object("Wheel").transform.SetPosition({5, 5, 0});
             g.Object("Wheel").transform.SetPosition({6, 5, 0});
         },
         1},
        {"moving parent", "Rider",
         [](Harness& g) {
             // Writes the cart's transform, not the rider's own: the rider is shifted by 2 in the
             // world, yet its count stays 0.
             g.Object("Cart").transform.SetPosition({12, 0, 0});
         },
         0},
        {"MovePosition", "Wheel",
         [](Harness& g) {
             g.Find<RigidBody>("Wheel").MovePosition({4, 2});
         },
         0},
        {"velocity", "Wheel",
         [](Harness& g) {
             g.Find<RigidBody>("Wheel").SetVelocity({-20, 0});
         },
         0},
        {"impulse", "Wheel",
         [](Harness& g) {
             g.Find<RigidBody>("Wheel").AddImpulse({0, 5});
         },
         0},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case, so no count carries over. The two steps before acting show
        // that entering the scene and being stepped leave the count at 0.
        auto game = Spinner();
        game->PhysicsTicks(2);
        auto& body = game->Find<RigidBody>(c.body);
        EXPECT_EQ(body.TeleportCount(), 0u) << c.what;
        c.act(*game);
        // Counted at once, before any step takes the write up, and kept once it has.
        EXPECT_EQ(body.TeleportCount(), c.expected) << c.what << ": before the step";
        game->PhysicsTicks(1);
        EXPECT_EQ(body.TeleportCount(), c.expected) << c.what << ": after the step";
        game->PhysicsTicks(2);
        EXPECT_EQ(body.TeleportCount(), c.expected) << c.what << ": later steps are no teleports";
    }
}

TEST(BodyPoses, TeleportsInSeparateStepsCountEach) {
    auto game = Spinner();
    auto& wheel = game->Find<RigidBody>("Wheel");
    for (int i = 1; i <= 3; ++i) {
        // One write per step, so the count equals i after each round, unlike two writes ahead of a
        // single step.
        game->Object("Wheel").transform.SetPosition({float(i), 0, 0});
        game->PhysicsTicks(1);
        EXPECT_EQ(wheel.TeleportCount(), unsigned(i));
    }
}

TEST(BodyPoses, AStepAfterATeleportStartsWhereTheBodyLanded) {
    auto game = Spinner();
    game->PhysicsTicks(2);
    game->Object("Wheel").transform.SetPosition({-4, 7, 0});
    game->PhysicsTicks(1);
    const float dt = game->Context().clock.FixedDeltaTime();
    const BodyPose before = game->Find<RigidBody>("Wheel").PoseBeforeStep();
    const BodyPose after = game->Find<RigidBody>("Wheel").PoseAfterStep();
    // The before pose moves to the landing point as well. Otherwise drawing between the two poses
    // would sweep the wheel across the scene from near x = 1 to x = -4 instead of showing a jump.
    EXPECT_EQ(before.position, Vec2(-4, 7)) << "not where it was before the jump";
    EXPECT_NEAR(after.position.x, -4 + 3 * dt, 1e-5f);
}

TEST(BodyPoses, MovePositionIsSteppedMotion) {
    auto game = Spinner();
    game->PhysicsTicks(1);
    auto& wheel = game->Find<RigidBody>("Wheel");
    const Vec2 start = wheel.Position();
    wheel.MovePosition(start + Vec2(0.5f, 0));
    game->PhysicsTicks(1);
    // The before pose stays at start, unlike after a teleport, so the half unit is drawn as a
    // glide over the step.
    EXPECT_EQ(wheel.PoseBeforeStep().position, start);
    EXPECT_NEAR(wheel.PoseAfterStep().position.x, start.x + 0.5f, 1e-4f);
    EXPECT_EQ(wheel.TeleportCount(), 0u);
}
