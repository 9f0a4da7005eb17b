/*
 * Registers AbyssWeapon on top of StaffBasicShot, adding no fields.
 */
#include "player/AbyssWeapon.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(AbyssWeapon, type) {
    type.Base<StaffBasicShot>();
}

} // namespace ellor
