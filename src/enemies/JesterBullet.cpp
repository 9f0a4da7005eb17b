/*
 * Registers the ball over EnemyWoundingShot, which supplies all its behaviour.
 */
#include "enemies/JesterBullet.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(JesterBullet, type) {
    type.Base<EnemyWoundingShot>();
}

} // namespace ellor
