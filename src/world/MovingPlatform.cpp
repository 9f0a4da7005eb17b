/*
 * Registers the platform with Shuttle's fields; all its movement is inherited.
 */
#include "world/MovingPlatform.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(MovingPlatform, type) {
    type.Base<Shuttle>();
}

} // namespace ellor
