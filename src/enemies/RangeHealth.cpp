/*
 * Registers the shooter's health with just the HitPoints settings.
 */
#include "enemies/RangeHealth.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(RangeHealth, type) {
    type.Base<HitPoints>();
}

} // namespace ellor
