/*
 * Contact damage gated by one flag: a collision that finds the hero spends isDamage, and the frame
 * tick counts damageTime down until the flag is set again.
 */
#include "enemies/EnemyAttack.hpp"

#include "enemies/HitCooldown.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collision.hpp"
#include "player/PlayerHealth.hpp"

namespace ellor {

PLATFORM_REGISTER(EnemyAttack, type) {
    (void)type; // nothing is set per object: one heart, once a second
}

void EnemyAttack::OnFirstTick() {
    damageTime = timeToDamage;
}

void EnemyAttack::OnFrameTick() {
    CountDownToReArm(isDamage, damageTime, timeToDamage, Time().DeltaTime());
}

void EnemyAttack::OnCollisionStay(const platform::Collision& hit) {
    auto hero = hit.OtherObject().GetComponent<PlayerHealth>();
    // Only a hit on a PlayerHealth spends the flag, so touching anything else does not start the
    // cooldown.
    if (!hero || !isDamage) {
        return;
    }
    hero->TakeDamage(damage);
    isDamage = false;
}

} // namespace ellor
