/*
 * Registers the sensor over VisionSensor and adds no fields of its own.
 */
#include "enemies/EnemyVision.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(EnemyVision, type) {
    type.Base<VisionSensor>();
}

} // namespace ellor
