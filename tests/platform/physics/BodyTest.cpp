// Rigid-body features on top of Box2D: frozen axes, explicit mass, move-to-position, forces, types.
#include "ContactRecorder.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CircleCollider.hpp"
#include "platform/physics/RigidBody.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// Builds an object with a RigidBody and a BoxCollider. body and collider are raw JSON fields
// without a leading comma, such as "mass":2; the comma is put in here when the text is not empty,
// so an empty argument still gives valid JSON.
std::string Body(const std::string& name, Vec2 at, const std::string& body,
                 const std::string& collider = "") {
    return R"({"name":")" + name + R"(","position":[)" + std::to_string(at.x) + "," + std::to_string(at.y) +
           R"(],"components":[{"type":"RigidBody")" + (body.empty() ? "" : "," + body) +
           R"(},{"type":"BoxCollider")" + (collider.empty() ? "" : "," + collider) + "}]}";
}

// Pushes its body sideways every physics tick.
class Pusher : public Component {
public:
    float speed = 4;
    // Needs a RigidBody on the same object. The speed is set anew on each tick, so a contact that
    // slows the body does not end the push.
    void OnPhysicsTick() override { GetComponent<RigidBody>()->SetVelocityX(speed); }
};
// The constant exists for its initialiser, which registers the type during static initialisation,
// before a test loads a scene that names "Pusher".
[[maybe_unused]] const bool pusherRegistered =
    RegisterType<Pusher>("Pusher", [](TypeBuilder<Pusher>& t) { t.Field("speed", &Pusher::speed); });

} // namespace

// The pusher would cover 12 units in 150 ticks of 0.02 s, from x = -4 to 8. With both boxes 1 wide
// it meets Frozen at x = -1 instead, and -0.9 leaves room for a small overlap.
TEST(Bodies, FrozenXResistsAPushAndStillFalls) {
    Harness game(SceneOf({Ground(), Body("Frozen", {0, 1.5f}, R"("constraints":"FreezePositionX","mass":1)"),
                          R"({"name":"Pusher","position":[-4,0.5],"components":[{"type":"RigidBody","mass":5},
                                {"type":"BoxCollider"},{"type":"Pusher"}]})"}),
                 Bare());
    const float startX = game.Object("Frozen").transform.Position().x;
    game.PhysicsTicks(150);
    const Vec3 frozen = game.Object("Frozen").transform.Position();
    // Compared exactly, not within a tolerance: a frozen axis must not pick up even a tiny drift
    // from the solver.
    EXPECT_EQ(frozen.x, startX) << "x never moves, pushed or not";
    EXPECT_NEAR(frozen.y, 0.5f, 0.05f) << "it fell onto the ground";
    EXPECT_LT(game.Object("Pusher").transform.Position().x, -0.9f) << "the pusher is held back";
    EXPECT_EQ(game.Find<RigidBody>("Frozen").Velocity().x, 0.0f);
}

TEST(Bodies, FreezeAllHoldsPoseAndEverySetReplacesTheLast) {
    // Held spans x from 0.5 to 1.5 and Knock from 1.1 to 2.1, so the hit is off centre and would
    // both push and turn Held if it were free.
    Harness game(SceneOf({Body("Held", {1, 4},
                               R"("constraints":["FreezePositionX","FreezePositionY","FreezeRotation"])"),
                          Body("Knock", {1.6f, 7}, R"("angularVelocity":90)")}),
                 Bare());
    auto& held = game.Find<RigidBody>("Held");
    EXPECT_EQ(held.Constraints(), BodyConstraints::FreezeAll);
    game.PhysicsTicks(100); // Knock falls onto a corner of Held
    const Vec3 p = game.Object("Held").transform.Position();
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.y, 4.0f);
    EXPECT_EQ(held.Rotation(), 0.0f);

    held.SetConstraints(BodyConstraints::FreezePositionX);
    EXPECT_FALSE(held.FreezeRotation()) << "the new set replaced the old one";
    // Twenty ticks are 0.4 s, in which a free body drops about 0.8, from 4 to roughly 3.2. X is
    // still frozen and must not change.
    game.PhysicsTicks(20);
    EXPECT_LT(game.Object("Held").transform.Position().y, 3.5f) << "free to fall now";
    EXPECT_EQ(game.Object("Held").transform.Position().x, 1.0f);
}

// Box2D works a body's mass out again from its fixtures' densities when fixtures change, the body
// type is set or fixed rotation is switched. An explicit mass has to be put back after each of
// these, so the test measures again after every change.
TEST(Bodies, ExplicitMassSurvivesColliderChangesAndTypeToggles) {
    Harness game(SceneOf({Body("Box", {0, 0}, R"("mass":1.67,"gravityScale":0)")}), Bare());
    auto& body = game.Find<RigidBody>("Box");
    // Δv = J / m shows the mass Box2D really uses.
    auto measured = [&] {
        // Clearing the velocity first makes the reading depend on the impulse alone: 1.67 / 1.67 =
        // 1. The impulse acts at once, so no step is needed before reading.
        body.SetVelocity(Vec2(0, 0));
        body.AddImpulse(Vec2(1.67f, 0));
        return body.Velocity().x;
    };
    EXPECT_NEAR(measured(), 1.0f, 1e-5f);

    game.Find<BoxCollider>("Box").size = Vec2(3, 2); // rebuilt at the next step
    game.PhysicsTicks(1);
    EXPECT_NEAR(measured(), 1.0f, 1e-5f) << "after a fixture rebuild";

    game.Object("Box").AddComponent<CircleCollider>().radius = 2;
    // Measured with no tick in between: the explicit mass must hold as soon as the collider is
    // added.
    EXPECT_NEAR(measured(), 1.0f, 1e-5f) << "after a collider was added";

    // A kinematic body has no mass in Box2D, so turning it dynamic again has to bring back 1.67.
    body.SetKinematic(true);
    body.SetKinematic(false);
    EXPECT_NEAR(measured(), 1.0f, 1e-5f) << "after a type toggle";

    body.SetFreezeRotation(true);
    EXPECT_NEAR(measured(), 1.0f, 1e-5f) << "after fixed rotation";

    body.SetMass(10000);
    body.SetVelocity(Vec2(0, 0));
    body.AddImpulse(Vec2(10000, 0));
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-5f);
}

TEST(Bodies, MovePositionLandsOnTheTargetInOneStepAndRestoresVelocity) {
    struct Case {
        const char* name;
        const char* body;
    };
    const Case cases[] = {
        {"dynamic with gravity", R"("gravityScale":1)"},
        {"dynamic with drag", R"("gravityScale":2.5,"linearDrag":3)"},
        {"kinematic", R"("bodyType":"Kinematic")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness game(SceneOf({Body("Mover", {0, 5}, c.body)}), Bare());
        auto& body = game.Find<RigidBody>("Mover");
        // The step that follows lets gravity and drag act on this velocity, so before is what the
        // body really carries into the move.
        body.SetVelocity(Vec2(1, 0.5f));
        game.PhysicsTicks(1);
        const Vec2 before = body.Velocity();
        // Covering 0.3 in one 0.02 s step takes a speed of 15. Gravity and drag would bend or
        // shorten that step, so landing on the target means both were made up for.
        const Vec2 target = body.Position() + Vec2(0.3f, 0);
        body.MovePosition(target);
        game.PhysicsTicks(1);
        EXPECT_NEAR(body.Position().x, target.x, 1e-4f);
        EXPECT_NEAR(body.Position().y, target.y, 1e-4f);
        EXPECT_NEAR(game.Object("Mover").transform.Position().x, target.x, 1e-4f);
        EXPECT_EQ(body.Velocity(), before) << "the velocity it had comes back after the step";
    }
}

TEST(Bodies, MovePositionStillRespectsCollisions) {
    Harness game(
        SceneOf({R"({"name":"Wall","position":[2,0],"components":[{"type":"BoxCollider","size":[1,10]}]})",
                 Body("Mover", {0, 0}, R"("gravityScale":0)")}),
        Bare());
    auto& body = game.Find<RigidBody>("Mover");
    for (int i = 0; i < 30; ++i) {
        // The target is taken from where the body is now, so it goes on pressing into the wall.
        // The wall's near face is at 1.5 and the box's half width is 0.5, which stops the centre
        // at 1; unhindered it would reach 3.
        body.MovePosition(body.Position() + Vec2(0.1f, 0));
        game.PhysicsTicks(1);
    }
    EXPECT_LT(body.Position().x, 1.05f) << "stopped by the wall at x = 1";
}

TEST(Bodies, MovePositionXLandsOnTheTargetXWhileTheBodyFallsAsItWould) {
    // Two bodies dropped side by side; one is also stepped along x every tick.
    Harness game(SceneOf({Body("Stepped", {0, 10}, R"("gravityScale":1,"linearDrag":0.5)"),
                          Body("Dropped", {5, 10}, R"("gravityScale":1,"linearDrag":0.5)")}),
                 Bare());
    auto& stepped = game.Find<RigidBody>("Stepped");
    auto& dropped = game.Find<RigidBody>("Dropped");
    stepped.SetVelocity(Vec2(-2, 0));
    dropped.SetVelocity(Vec2(-2, 0));
    for (int tick = 0; tick < 20; ++tick) {
        // The target lies to the right while the body's own velocity is -2, so reaching it can't
        // come from that velocity.
        const float target = stepped.Position().x + 0.05f;
        stepped.MovePositionX(target);
        game.PhysicsTicks(1);
        ASSERT_NEAR(stepped.Position().x, target, 1e-4f) << "tick " << tick;
        EXPECT_NEAR(stepped.Position().y, dropped.Position().y, 1e-4f) << "tick " << tick;
        EXPECT_NEAR(stepped.Velocity().y, dropped.Velocity().y, 1e-4f) << "tick " << tick;
    }
    EXPECT_LT(stepped.Position().y, 9.5f) << "it fell";
    // A drag of 0.5 over 20 steps would wear -2 down to about -1.6. It stays at -2 because the x
    // velocity from before each move is put back after the step.
    EXPECT_NEAR(stepped.Velocity().x, -2, 1e-4f) << "the horizontal velocity it had comes back";
}

TEST(Bodies, MovePositionXStepsOffALedgeAndFalls) {
    Harness game(
        SceneOf({R"({"name":"Ledge","position":[0,-0.5],"components":[{"type":"BoxCollider","size":[4,1]}]})",
                 Body("Walker", {0, 0.5f}, R"("freezeRotation":true)", R"("friction":0)")}),
        Bare());
    auto& body = game.Find<RigidBody>("Walker");
    game.PhysicsTicks(10);
    const float standing = body.Position().y;
    EXPECT_NEAR(standing, 0.5f, 0.02f);
    float edgeY = standing;
    // The left edge of the box clears the ledge when its centre passes 2.5, which leaves about
    // 0.75 s of falling before x = 4. Frozen rotation keeps it from tipping over the edge earlier.
    for (int tick = 0; tick < 100; ++tick) { // 2 s at 2 units/s: 4 units right, the ledge ends at 2
        body.MovePositionX(body.Position().x + 2 * game.Context().clock.FixedDeltaTime());
        game.PhysicsTicks(1);
        // Keeps the last height seen while the centre is still well on the ledge, so the fall
        // doesn't enter this value.
        if (body.Position().x < 1.5f) {
            edgeY = body.Position().y;
        }
    }
    EXPECT_NEAR(edgeY, standing, 0.02f) << "walked along the top while on it";
    EXPECT_NEAR(body.Position().x, 4, 0.05f);
    EXPECT_LT(body.Position().y, -1.0f) << "fell once past the end";
}

TEST(Bodies, ForceActsOverOneStepThenClears) {
    Harness game(SceneOf({Body("Box", {0, 0}, R"("mass":2,"gravityScale":0)")}), Bare());
    auto& body = game.Find<RigidBody>("Box");
    body.AddForce(Vec2(10, 0));
    body.AddForce(Vec2(10, 4)); // accumulates within the step
    game.PhysicsTicks(1);
    const float dt = game.Context().clock.FixedDeltaTime();
    // The two forces add up to (20, 4); over mass 2 and a step of 0.02 s that gives a velocity of
    // (0.2, 0.04).
    EXPECT_NEAR(body.Velocity().x, 20.0f / 2.0f * dt, 1e-6f);
    EXPECT_NEAR(body.Velocity().y, 4.0f / 2.0f * dt, 1e-6f);
    // A force that was not cleared would raise x to 1.2 after these five further steps.
    game.PhysicsTicks(5);
    EXPECT_NEAR(body.Velocity().x, 20.0f / 2.0f * dt, 1e-6f) << "cleared after its step";
}

TEST(Bodies, GravityScaleShapesTheFall) {
    for (const float scale : {2.5f, -0.1f, -1.0f, 0.5f, 1.0f, -5.0f}) {
        SCOPED_TRACE(scale);
        Harness game(SceneOf({Body("Box", {0, 0}, R"("gravityScale":)" + std::to_string(scale))}), Bare());
        game.PhysicsTicks(10);
        const float t = 10 * game.Context().clock.FixedDeltaTime();
        // Ten steps are 0.2 s, so a scale of 2.5 gives -9.81 · 2.5 · 0.2 = -4.905. Negative scales
        // make the body rise.
        EXPECT_NEAR(game.Find<RigidBody>("Box").Velocity().y, -9.81f * scale * t, 1e-3f);
    }
}

TEST(Bodies, SceneValuesReachTheSimulation) {
    Harness game(
        SceneOf({Body(
            "Box", {0, 0},
            R"("bodyType":1,"velocity":[3,0],"bullet":true,"interpolate":true,"freezeRotation":true)")}),
        Bare());
    auto& body = game.Find<RigidBody>("Box");
    // The scene gave the body type as the number 1, which is read as kinematic; other scenes here
    // give it by name.
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_TRUE(body.IsBullet());
    EXPECT_TRUE(body.Interpolate());
    EXPECT_TRUE(body.FreezeRotation());
    game.PhysicsTicks(5);
    EXPECT_NEAR(body.Position().x, 3 * 5 * game.Context().clock.FixedDeltaTime(), 1e-5f);
    EXPECT_EQ(body.Position().y, 0.0f) << "kinematic: no gravity";
}

TEST(Bodies, SceneRefusesUnknownBodyValues) {
    Harness game(Bare());
    // An unknown name must make the load throw rather than fall back to a default. This holds for
    // a single value and for an entry in a list.
    EXPECT_THROW(game.LoadSceneJson(SceneOf({Body("Box", {0, 0}, R"("bodyType":"Floaty")")})),
                 std::exception);
    EXPECT_THROW(game.LoadSceneJson(SceneOf({Body("Box", {0, 0}, R"("constraints":["FreezeZ"])")})),
                 std::exception);
}

TEST(Bodies, ABodyAddedLaterTakesOverTheObjectsColliders) {
    Harness game(
        SceneOf({Ground(), R"({"name":"Crate","position":[0,3],"components":[{"type":"BoxCollider"}]})"}),
        Bare());
    game.PhysicsTicks(10);
    SceneObject& crate = game.Object("Crate");
    EXPECT_EQ(crate.transform.Position().y, 3.0f) << "static without a body";
    auto& body = crate.AddComponent<RigidBody>();
    // Checked before any step: adding the body hands it the collider that was already there, which
    // until now stood static at y = 3.
    EXPECT_EQ(game.Find<BoxCollider>("Crate").AttachedBody().Get(), &body);
    game.PhysicsTicks(100);
    EXPECT_NEAR(crate.transform.Position().y, 0.5f, 0.03f) << "fell onto the ground as one body";
}
