/*
 * Drives one projectile from launch to removal. The first tick books its end and sets the velocity
 * once; the frame tick only re-arms it, and each trigger contact goes to the damage table before
 * the bullet may be destroyed.
 */
#include "player/Bullet.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "player/DamageTable.hpp"

namespace ellor {

PLATFORM_REGISTER(Bullet, type) {
    type.Field("speed", &Bullet::speed)
        .Field("damage", &Bullet::damage)
        .Field("rb", &Bullet::rb)
        .Field("TimeToLive", &Bullet::TimeToLive)
        .Field("timeToDamage", &Bullet::timeToDamage)
        .Field("isDamage", &Bullet::isDamage)
        .Field("ultimate", &Bullet::ultimate);
}

void Bullet::OnFirstTick() {
    animator = GetComponent<platform::Animator>();
    damageTime = timeToDamage;
    // The end is booked first, so a template without its body still does not linger.
    Destroy(Object(), TimeToLive);
    const platform::Vec3 facing = Object().transform.Right();
    // Direction is taken from the rotation at launch, so turning the object later does not bend
    // its path.
    rb->SetVelocity(platform::Vec2(facing.x, facing.y) * speed);
}

void Bullet::OnFrameTick() {
    if (isDamage) {
        return;
    }
    // Counts only while disarmed: with `timeToDamage` 2, the flag returns two seconds after it
    // went down.
    damageTime -= Time().DeltaTime();
    if (damageTime <= 0) {
        isDamage = true;
        damageTime = timeToDamage;
    }
}

void Bullet::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& touched = other.Object();
    // Damage comes first, so the contact that ends the bullet is still passed to the table.
    DamageTable::Of(Context()).Deal(touched, damage, isDamage);
    if (touched.tag == "Wall" || (touched.tag == "BulletEnemy" && !ultimate)) {
        Destroy(Object());
    }
}

} // namespace ellor
