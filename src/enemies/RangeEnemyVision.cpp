/*
 * Registers the ranged sensor over VisionSensor, with no fields added.
 */
#include "enemies/RangeEnemyVision.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(RangeEnemyVision, type) {
    type.Base<VisionSensor>();
}

} // namespace ellor
