/*
 * Registers the flag and operation of the return trip, which this type makes because its fallsFor
 * is set.
 */
#include "world/FallingPlatformFast.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(FallingPlatformFast, type) {
    type.Base<DroppingPlatform>()
        .Field("moveingBack", &FallingPlatformFast::moveingBack)
        .Operation("BackPlatform", &FallingPlatformFast::BackPlatform);
}

} // namespace ellor
