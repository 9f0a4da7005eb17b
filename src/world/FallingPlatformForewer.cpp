/*
 * Registers the base alone: with fallsFor empty, FallPlatform never books BackPlatform.
 */
#include "world/FallingPlatformForewer.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(FallingPlatformForewer, type) {
    type.Base<DroppingPlatform>();
}

} // namespace ellor
