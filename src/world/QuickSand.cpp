/*
 * Lets physics pull the ground down while the hero touches it, then moves it back by setting its
 * position. The body is dynamic only while sinking: leaving makes it kinematic again and raises
 * moveingBack, which the frame tick clears on arrival.
 */
#include "world/QuickSand.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/RigidBody.hpp"

namespace ellor {

namespace {
constexpr float kRiseSpeed = 20.0f; // units per second
}

PLATFORM_REGISTER(QuickSand, type) {
    type.Field("rb", &QuickSand::rb)
        .Field("currentPosition", &QuickSand::currentPosition)
        .Field("moveingBack", &QuickSand::moveingBack);
}

void QuickSand::OnFirstTick() {
    rb = GetComponent<platform::RigidBody>();
    currentPosition = Object().transform.Position();
}

void QuickSand::OnCollisionEnter(const platform::Collision& hit) {
    if (hit.OtherObject().tag == "Player" && !moveingBack) {
        rb->SetKinematic(false);
    }
}

void QuickSand::OnCollisionExit(const platform::Collision& hit) {
    if (hit.OtherObject().tag != "Player") {
        return;
    }
    // The velocity is cleared first, so no falling speed is left over for the way back.
    rb->SetVelocity(platform::Vec2(0, 0));
    rb->SetKinematic(true);
    moveingBack = true;
}

void QuickSand::OnFrameTick() {
    platform::Transform& transform = Object().transform;
    if (moveingBack) {
        transform.SetPosition(
            platform::MoveTowards(transform.Position(), currentPosition, kRiseSpeed * Time().DeltaTime()));
    }
    // The exact comparison relies on MoveTowards ending on the target itself, not merely near it.
    // x takes no part in the test.
    const platform::Vec3 at = transform.Position();
    if (at.y == currentPosition.y && at.z == currentPosition.z) {
        moveingBack = false;
    }
}

} // namespace ellor
