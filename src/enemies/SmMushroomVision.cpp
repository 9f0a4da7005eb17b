/*
 * Registers SmMushroomVision under its VisionSensor base, adding no fields.
 */
#include "enemies/SmMushroomVision.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(SmMushroomVision, type) {
    type.Base<VisionSensor>();
}

} // namespace ellor
