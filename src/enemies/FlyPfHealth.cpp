/*
 * Registers the flyer's health with only the settings HitPoints offers.
 */
#include "enemies/FlyPfHealth.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(FlyPfHealth, type) {
    type.Base<HitPoints>();
}

} // namespace ellor
