#include "enemies/EnemyProjectile.hpp"

#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "player/PlayerHealth.hpp"

namespace ellor {

PLATFORM_REGISTER(EnemyProjectile, type) {
    type.Field("speed", &EnemyProjectile::speed)
        .Field("rb", &EnemyProjectile::rb)
        .Field("TimeToLive", &EnemyProjectile::TimeToLive);
}

void EnemyProjectile::OnFirstTick() {
    // The end is booked first, so a template without its body still does not linger.
    Destroy(Object(), TimeToLive);
    const platform::Vec3 facing = Object().transform.Right();
    rb->SetVelocity(platform::Vec2(facing.x, facing.y) * speed);
}

void EnemyProjectile::OnTriggerEnter(platform::Collider& other) {
    // A shot that ended at a contact hurts nothing else it touched in the same step (a hero with
    // two colliders would otherwise take the one shot twice).
    if (ends == Ends::AtFirstContact && Object().IsDestroyed()) {
        return;
    }
    platform::SceneObject& touched = other.Object();
    if (auto hero = touched.GetComponent<PlayerHealth>()) {
        HitHero(*hero);
    }
    HitOthers(touched);
    if (ends == Ends::AtFirstContact) {
        Destroy(Object());
    }
}

} // namespace ellor
