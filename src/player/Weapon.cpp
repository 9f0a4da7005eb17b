/*
 * Registers Weapon with the basic shot's fields and none of its own.
 */
#include "player/Weapon.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(Weapon, type) {
    type.Base<StaffBasicShot>();
}

} // namespace ellor
