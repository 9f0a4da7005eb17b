/*
 * Registers IceWeapon2 under its base StaffSkillJ, adding no fields or operations.
 */
#include "player/IceWeapon2.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(IceWeapon2, type) {
    type.Base<StaffSkillJ>();
}

} // namespace ellor
