// Transforms and bodies: code moves teleport bodies, write-back keeps z and turns about y, mirrored
// objects mirror their colliders, a moving parent carries a child body.
#include "ContactRecorder.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

// Moves objects through their transforms and bodies through the simulation, then checks that both
// sides agree after the next ticks. Code writes a transform, a tick hands the change to the body
// and steps it, and the result is written back to the transform. Where bounds alone could agree
// while the simulation is wrong, a point query on the physics world confirms where the collider
// really is. Most expectations rest on a fixed step of 0.02 s, so 50 ticks are one second.
TEST(TransformSync, TransformWriteTeleportsTheBodyAndKeepsItsVelocity) {
    Harness game(
        SceneOf({R"({"name":"Box","components":[{"type":"RigidBody","gravityScale":0,"velocity":[3,0]},
                                {"type":"BoxCollider"}]})"}),
        Bare());
    game.PhysicsTicks(2);
    SceneObject& box = game.Object("Box");
    box.transform.SetPosition(Vec3(10, 4, 0));
    game.PhysicsTicks(1);
    const float dt = game.Context().clock.FixedDeltaTime();
    // The tick that takes over the new position also steps the body: 10 + 3 * 0.02 = 10.06.
    // Without gravity y stays exactly 4.
    EXPECT_NEAR(box.transform.Position().x, 10 + 3 * dt, 1e-5f);
    EXPECT_EQ(box.transform.Position().y, 4.0f);
    EXPECT_EQ(game.Find<RigidBody>("Box").Velocity(), Vec2(3, 0));
}

TEST(TransformSync, WriteBackKeepsZAndRootPositionsReadBackExactly) {
    Harness game(SceneOf({R"({"name":"Box","position":[0.1,0.7,-3.25],"components":[{"type":"RigidBody"},
                                {"type":"BoxCollider"}]})",
                          R"({"name":"Still","position":[5.1,0.3,2],"components":[
                                {"type":"RigidBody","bodyType":"Kinematic"},{"type":"BoxCollider"}]})"}),
                 Bare());
    // The box falls freely during these ticks, so its transform must have been written back, while
    // the kinematic body has no velocity and stays put.
    game.PhysicsTicks(7);
    SceneObject& box = game.Object("Box");
    const Vec2 body = game.Find<RigidBody>("Box").Position();
    EXPECT_EQ(box.transform.Position(), Vec3(body.x, body.y, -3.25f)) << "bit-exact for a root";
    EXPECT_EQ(game.Object("Still").transform.Position(), Vec3(5.1f, 0.3f, 2.0f))
        << "an unmoved body writes nothing";

    // A move-towards that lands exactly on its target reads back exactly, step after step.
    SceneObject& still = game.Object("Still");
    still.transform.SetPosition(Vec3(6.123f, 0.3f, 2.0f));
    game.PhysicsTicks(3);
    // Exact equality matters here: a round trip through the body that lost even the last bit would
    // keep code that waits to arrive at its target from ever seeing it.
    EXPECT_EQ(still.transform.Position(), Vec3(6.123f, 0.3f, 2.0f));
}

TEST(TransformSync, TurnAboutYMirrorsColliderOffsetsAndSurvivesWriteBack) {
    Harness game(SceneOf({Ground(),
                          R"({"name":"Hero","position":[0,3],"components":[{"type":"RigidBody"},
                                {"type":"BoxCollider","offset":[1,0]}]})"}),
                 Bare());
    SceneObject& hero = game.Object("Hero");
    auto& box = game.Find<BoxCollider>("Hero");
    EXPECT_NEAR(box.Bounds().Center().x, 1.0f, 1e-5f);
    // Half a turn about y maps the local offset (1, 0) to (-1, 0), which a 2D body angle cannot
    // express; the collider's shape has to be mirrored instead.
    hero.transform.Rotate(Vec3(0, 180, 0));
    game.PhysicsTicks(60); // falls, lands, rotates a little or not at all
    EXPECT_NEAR(hero.transform.Right().x, -1.0f, 1e-3f) << "still turned about y after write-back";
    EXPECT_NEAR(box.Bounds().Center().x - hero.transform.Position().x, -1.0f, 1e-3f);
    // The collider the physics uses is the mirrored one: the ground holds it up under x = -1.
    PhysicsWorld& world = PhysicsWorld::Of(game.GetScene());
    Collider* under = world.OverlapPoint(Vec2(hero.transform.Position().x - 1, hero.transform.Position().y));
    EXPECT_EQ(under, &box);
    // The old side must be empty too, or an unmirrored shape would still be in the world.
    EXPECT_EQ(world.OverlapPoint(Vec2(hero.transform.Position().x + 1, hero.transform.Position().y)),
              nullptr);
}

TEST(TransformSync, RotationWriteBackChangesOnlyTheTurnAboutZ) {
    Harness game(SceneOf({R"({"name":"Wheel","rotation":[0,180,0],"components":[
                                {"type":"RigidBody","gravityScale":0,"angularVelocity":90,"angularDrag":0},{"type":"BoxCollider"}]})"}),
                 Bare());
    game.PhysicsTicks(50); // one second at 90°/s
    SceneObject& wheel = game.Object("Wheel");
    const float angle = game.Find<RigidBody>("Wheel").Rotation();
    EXPECT_NEAR(angle, 90.0f, 0.5f);
    // Turned about y, then about z by the body's angle: forward is along the mirrored 90° direction.
    const Vec3 forward = wheel.transform.Rotation() * Vec3(0, 0, 1);
    // A turn about z leaves the z axis alone, so forward shows the y turn by itself: (0, 0, 1)
    // becomes (0, 0, -1).
    EXPECT_NEAR(forward.z, -1.0f, 1e-4f) << "the y turn survives";
    const Vec3 right = wheel.transform.Right();
    EXPECT_NEAR(right.x, 0.0f, 1e-2f);
    // The y turn sends right to (-1, 0, 0), and +90° about z then takes it to (0, -1, 0). Had
    // write-back dropped the y turn, this would be +1.
    EXPECT_NEAR(right.y, -1.0f, 1e-2f) << "mirrored x axis turned by +90°";
}

TEST(TransformSync, NegativeParentScaleMirrorsChildColliders) {
    Harness game(
        SceneOf({R"({"name":"Boat","scale":[-1,1,1],"components":[{"type":"RigidBody","gravityScale":0}],
                              "children":[{"name":"Hull","position":[2,0],"components":[
                                {"type":"BoxCollider","offset":[0.5,0],"size":[1,0.5]}]}]})"}),
        Bare());
    game.PhysicsTicks(1);
    auto& hull = game.Find<BoxCollider>("Hull");
    // The hull's position 2 plus its offset 0.5 is 2.5 in the boat's space, and the boat's x scale
    // of -1 makes it -2.5.
    EXPECT_NEAR(hull.Bounds().Center().x, -2.5f, 1e-5f);
    PhysicsWorld& world = PhysicsWorld::Of(game.GetScene());
    EXPECT_EQ(world.OverlapPoint(Vec2(-2.5f, 0)), &hull);
    EXPECT_EQ(world.OverlapPoint(Vec2(2.5f, 0)), nullptr);

    // Flipping back at run time rebuilds the collider the other way round.
    game.Object("Boat").transform.SetLocalScale(Vec3(1, 1, 1));
    game.PhysicsTicks(1);
    EXPECT_EQ(world.OverlapPoint(Vec2(2.5f, 0)), &hull);
    EXPECT_EQ(world.OverlapPoint(Vec2(-2.5f, 0)), nullptr);
}

TEST(TransformSync, AMovingParentCarriesAChildBody) {
    Harness game(
        SceneOf({R"({"name":"Platform","position":[0,0],"components":[{"type":"BoxCollider","size":[4,0.5]}],
                              "children":[{"name":"Hero","position":[0,0.75],"components":[
                                {"type":"RigidBody"},{"type":"BoxCollider"},{"type":"ContactRecorder","label":"hero"}]}]})"}),
        Bare());
    // Lets the contact settle first, so that the start position and the later search for exits
    // describe a body at rest on the platform.
    game.PhysicsTicks(5);
    SceneObject& platform = game.Object("Platform");
    SceneObject& hero = game.Object("Hero");
    const float heroStart = hero.transform.Position().x;
    for (int i = 0; i < 50; ++i) {
        // The platform has no body of its own. Its transform moves 0.05 before each tick, 2.5 in
        // total, and the hero has to follow as its child while still being simulated.
        platform.transform.SetPosition(platform.transform.Position() + Vec3(0.05f, 0, 0));
        game.PhysicsTicks(1);
    }
    EXPECT_NEAR(hero.transform.Position().x - heroStart, 2.5f, 0.02f) << "carried along";
    EXPECT_NEAR(hero.transform.Position().y, 0.75f, 0.05f) << "still standing on it";
    // Carrying the body by teleport must not break and remake the contact, which would show up as
    // an exit.
    EXPECT_TRUE(Contacts(game, {"exit"}).empty()) << "never left the platform";
}

TEST(TransformSync, ColliderReparentedUnderABodyMovesWithThatBody) {
    Harness game(
        SceneOf({R"({"name":"Cart","components":[{"type":"RigidBody","gravityScale":0,"velocity":[1,0]}]})",
                 R"({"name":"Plank","position":[0,2],"components":[{"type":"BoxCollider"}]})"}),
        Bare());
    game.PhysicsTicks(1);
    // The plank has already been through a tick as a collider without a body, so its existing
    // shape has to change over to the cart.
    game.Object("Plank").SetParent(&game.Object("Cart"));
    auto& plank = game.Find<BoxCollider>("Plank");
    auto& cart = game.Find<RigidBody>("Cart");
    // Measured after the reparenting and before the cart moves on, so it is the gap that must stay
    // constant.
    const float offset = plank.Bounds().Center().x - cart.Position().x;
    game.PhysicsTicks(50);
    EXPECT_EQ(plank.AttachedBody().Get(), &cart);
    EXPECT_NEAR(plank.Bounds().Center().x - cart.Position().x, offset, 1e-4f);
    EXPECT_GT(cart.Position().x, 0.9f);
    // The physics has the plank on the cart, not where it was left.
    PhysicsWorld& world = PhysicsWorld::Of(game.GetScene());
    EXPECT_EQ(world.OverlapPoint(Vec2(plank.Bounds().Center().x, 2)), &plank);
    // The plank's centre is now about 1 unit to the right, so a shape left behind at its old place
    // would be found here.
    EXPECT_EQ(world.OverlapPoint(Vec2(0, 2)), nullptr);
}
