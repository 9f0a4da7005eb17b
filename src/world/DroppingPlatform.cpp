#include "world/DroppingPlatform.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/RigidBody.hpp"

namespace ellor {

PLATFORM_REGISTER(DroppingPlatform, type) {
    type.Field("rb", &DroppingPlatform::rb)
        .Field("currentPosition", &DroppingPlatform::currentPosition)
        .Operation("FallPlatform", &DroppingPlatform::FallPlatform);
}

void DroppingPlatform::OnFirstTick() {
    rb = GetComponent<platform::RigidBody>();
    currentPosition = Object().transform.Position();
}

namespace {
// The hero is on top: the contact's normal points from the hero down into the platform.
bool Landing(const platform::Collision& hit) {
    return hit.normal.y < -0.5f;
}
bool Hero(const platform::Collision& hit) {
    return hit.OtherObject().tag == "Player";
}
} // namespace

void DroppingPlatform::OnCollisionEnter(const platform::Collision& hit) {
    if (!Hero(hit)) {
        return;
    }
    heroBesideOrBelow = !Landing(hit);
    if (!heroBesideOrBelow) {
        Book();
    }
}

void DroppingPlatform::OnCollisionStay(const platform::Collision& hit) {
    // A hero who touched its side first and then climbed on top lands now.
    if (heroBesideOrBelow && Hero(hit) && Landing(hit)) {
        heroBesideOrBelow = false;
        Book();
    }
}

void DroppingPlatform::OnCollisionExit(const platform::Collision& hit) {
    if (Hero(hit)) {
        heroBesideOrBelow = false;
    }
}

void DroppingPlatform::Book() {
    // While it returns, a landing starts nothing; while it waits or falls, each landing books its own
    // drop (and removal).
    if (moveingBack) {
        return;
    }
    Invoke("FallPlatform", values.fallDelay);
    if (values.removedAfter) {
        Destroy(Object(), *values.removedAfter);
    }
}

void DroppingPlatform::FallPlatform() {
    rb->SetKinematic(false);
    if (values.fallsFor) {
        Invoke("BackPlatform", *values.fallsFor);
    }
}

void DroppingPlatform::BackPlatform() {
    rb->SetVelocity(platform::Vec2(0, 0));
    rb->SetKinematic(true);
    moveingBack = true;
}

void DroppingPlatform::OnFrameTick() {
    if (!values.fallsFor) {
        return;
    }
    platform::Transform& transform = Object().transform;
    if (moveingBack) {
        transform.SetPosition(platform::MoveTowards(transform.Position(), currentPosition,
                                                    values.returnSpeed * Time().DeltaTime()));
    }
    const platform::Vec3 at = transform.Position();
    if (at.y == currentPosition.y && at.z == currentPosition.z) {
        moveingBack = false;
    }
}

} // namespace ellor
