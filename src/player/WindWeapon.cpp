/*
 * Registers WindWeapon with the basic shot's fields and none of its own.
 */
#include "player/WindWeapon.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(WindWeapon, type) {
    type.Base<StaffBasicShot>();
}

} // namespace ellor
