/*
 * Registers FireWeapon under its base StaffBasicShot, adding no fields or operations.
 */
#include "player/FireWeapon.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(FireWeapon, type) {
    type.Base<StaffBasicShot>();
}

} // namespace ellor
