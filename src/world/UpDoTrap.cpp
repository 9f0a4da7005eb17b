/*
 * Adds contact damage to the shuttle's movement. A hit on the hero clears isDamage, and the frame
 * tick runs the countdown that sets it again before moving the trap.
 */
#include "world/UpDoTrap.hpp"

#include "enemies/HitCooldown.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collision.hpp"
#include "player/PlayerHealth.hpp"

namespace ellor {

PLATFORM_REGISTER(UpDoTrap, type) {
    type.Base<Shuttle>()
        .Field("damage", &UpDoTrap::damage)
        .Field("timeToDamage", &UpDoTrap::timeToDamage)
        .Field("damageTime", &UpDoTrap::damageTime)
        .Field("isDamage", &UpDoTrap::isDamage);
}

void UpDoTrap::OnFirstTick() {
    damageTime = timeToDamage;
    Shuttle::OnFirstTick();
}

// This override replaces Shuttle's tick, so without its own call to Travel() the trap would stand
// still.
void UpDoTrap::OnFrameTick() {
    CountDownToReArm(isDamage, damageTime, timeToDamage, Time().DeltaTime());
    Travel();
}

void UpDoTrap::OnCollisionStay(const platform::Collision& hit) {
    // Touching an object without PlayerHealth leaves the trap armed.
    auto hero = hit.OtherObject().GetComponent<PlayerHealth>();
    if (!hero || !isDamage) {
        return;
    }
    hero->TakeDamage(damage);
    isDamage = false;
}

} // namespace ellor
