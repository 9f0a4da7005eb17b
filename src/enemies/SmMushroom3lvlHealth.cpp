/*
 * Registers SmMushroom3lvlHealth under its HitPoints base, adding no fields.
 */
#include "enemies/SmMushroom3lvlHealth.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(SmMushroom3lvlHealth, type) {
    type.Base<HitPoints>();
}

} // namespace ellor
