/*
 * Answers a contact with the hero by taking damage hearts; the base class then ends the shot.
 */
#include "enemies/EnemyWoundingShot.hpp"

#include "platform/core/Register.hpp"
#include "player/PlayerHealth.hpp"

namespace ellor {

PLATFORM_REGISTER(EnemyWoundingShot, type) {
    type.Base<EnemyProjectile>().Field("damage", &EnemyWoundingShot::damage);
}

void EnemyWoundingShot::HitHero(PlayerHealth& hero) {
    hero.TakeDamage(damage);
}

} // namespace ellor
