/*
 * Registers the spore over EnemyPoisonShot, adding no fields of its own.
 */
#include "enemies/SmMushBullet.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(SmMushBullet, type) {
    type.Base<EnemyPoisonShot>();
}

} // namespace ellor
