// StopBullet: the object moves for one second, then stands still, rotation included.
#include "platform/physics/RigidBody.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

// Runs a trigger body with constant velocity and spin past the one-second mark and checks that its
// constraints switch from None to FreezeAll, after which position and angle no longer change.
TEST(StopBullet, MovesForASecondThenFreezesInPlace) {
    Harness game(R"({"format":1,"objects":[{"name":"Wall","components":[
        {"type":"RigidBody","gravityScale":0,"velocity":[2,0],"angularVelocity":90},
        {"type":"BoxCollider","size":[0.5,1],"isTrigger":true},
        {"type":"StopBullet"}]}]})");
    SceneObject& wall = game.Object("Wall");
    RigidBody& body = *wall.GetComponent<RigidBody>();
    game.RunFor(0.9f);
    // At 2 units per second the wall has covered about 1.8 after 0.9 seconds, so it must be past
    // 1.5.
    EXPECT_GT(wall.transform.Position().x, 1.5f);
    EXPECT_EQ(body.Constraints(), BodyConstraints::None);
    game.RunFor(0.2f);
    EXPECT_EQ(body.Constraints(), BodyConstraints::FreezeAll);
    const Vec3 at = wall.transform.Position();
    const float angle = body.Rotation();
    game.RunFor(0.5f);
    EXPECT_EQ(wall.transform.Position(), at);
    EXPECT_FLOAT_EQ(body.Rotation(), angle);
}
