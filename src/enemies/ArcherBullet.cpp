/*
 * Creation draws a random gravity scale for the arrow, and each frame tick turns the body's
 * current velocity into a rotation. What it does to others than the hero goes through the run's
 * shared ArrowAllies table.
 */
#include "enemies/ArcherBullet.hpp"

#include "enemies/ArrowAllies.hpp"
#include "platform/base/Random.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/RigidBody.hpp"

#include <cmath>

namespace ellor {

namespace {

constexpr float kLeastGravity = 0.1f;
constexpr float kMostGravityFromTower = 2.0f;
constexpr float kMostGravityFromGround = 0.4f;
constexpr float kDegreesPerRadian = 57.29578f;

} // namespace

PLATFORM_REGISTER(ArcherBullet, type) {
    type.Base<EnemyWoundingShot>().Field("_archerOnTower", &ArcherBullet::_archerOnTower);
}

void ArcherBullet::OnCreated() {
    rb = GetComponent<platform::RigidBody>();
    const float most = _archerOnTower ? kMostGravityFromTower : kMostGravityFromGround;
    rb->SetGravityScale(Rand().Range(kLeastGravity, most));
}

void ArcherBullet::OnFrameTick() {
    const platform::Vec2 velocity = rb->Velocity();
    // atan2 keeps the quadrant: a velocity of (-1, 1) gives 135 degrees, where the plain ratio y /
    // x would give -45.
    angle = std::atan2(velocity.y, velocity.x) * kDegreesPerRadian;
    Object().transform.SetRotation(platform::RotationZ(angle));
}

void ArcherBullet::HitOthers(platform::SceneObject& touched) {
    bool armed = true; // no row is guarded: nothing disarms the arrow
    ArrowAllies::Of(Context()).Deal(touched, damage, armed);
}

} // namespace ellor
