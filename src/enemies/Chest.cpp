/*
 * Opens a chest on every hit but pays out once: the first hit that brings `_health` to 0 or below
 * starts a delayed Die, which rolls the loot.
 */
#include "enemies/Chest.hpp"

#include "enemies/EnemyLoot.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"

namespace ellor {

namespace {
constexpr float kOpeningSeconds = 1.1f; // the lid's clip, then the loot
} // namespace

PLATFORM_REGISTER(Chest, type) {
    type.Field("col", &Chest::col)
        .Field("_health", &Chest::_health)
        .Operation("TakeDamage", &Chest::TakeDamage);
}

void Chest::OnFirstTick() {
    animator = GetComponent<platform::Animator>();
    _enemyLoot = GetComponent<EnemyLoot>();
}

void Chest::TakeDamage(int damage) {
    _health -= static_cast<float>(damage);
    animator->SetTrigger("open");
    if (death.Now(_health)) {
        // The collider stays on during this wait, so further hits still fire "open"; the `death`
        // latch keeps them from starting a second payout.
        StartRoutine(DieAfter(kOpeningSeconds));
    }
}

platform::Routine Chest::DieAfter(float seconds) {
    co_await platform::Seconds(seconds);
    Die();
}

void Chest::Die() {
    _enemyLoot->CalculateLoot();
    col->SetEnabled(false);
}

} // namespace ellor
