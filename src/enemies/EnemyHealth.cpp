/*
 * Registers the death effect's two per-object settings and lifts the effect by explosion_vector_y
 * over the place WalkerHealth gives.
 */
#include "enemies/EnemyHealth.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(EnemyHealth, type) {
    type.Base<HitPoints>()
        .Field("explosion_vector_y", &EnemyHealth::explosion_vector_y)
        .Field("explosionColor", &EnemyHealth::explosionColor);
}

platform::Vec3 EnemyHealth::ExplosionPlace() const {
    return WalkerHealth::ExplosionPlace() + platform::Vec3(0, static_cast<float>(explosion_vector_y), 0);
}

} // namespace ellor
