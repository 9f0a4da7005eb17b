/*
 * Registers the bolt over EnemyWoundingShot and changes nothing in it.
 */
#include "enemies/SkeletRMageBullet.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(SkeletRMageBullet, type) {
    type.Base<EnemyWoundingShot>();
}

} // namespace ellor
