/*
 * Registers BackPlatform under the name DroppingPlatform passes to Invoke when a fall ends, plus
 * the moveingBack flag.
 */
#include "world/FallingPlatform.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(FallingPlatform, type) {
    type.Base<DroppingPlatform>()
        .Field("moveingBack", &FallingPlatform::moveingBack)
        .Operation("BackPlatform", &FallingPlatform::BackPlatform);
}

} // namespace ellor
