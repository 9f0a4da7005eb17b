/*
 * Registers IceWeapon under its base StaffBasicShot, adding no fields or operations.
 */
#include "player/IceWeapon.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(IceWeapon, type) {
    type.Base<StaffBasicShot>();
}

} // namespace ellor
