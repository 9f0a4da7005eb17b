/*
 * Registers IceWeapon1 under its base StaffSkillL, adding no fields or operations.
 */
#include "player/IceWeapon1.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(IceWeapon1, type) {
    type.Base<StaffSkillL>();
}

} // namespace ellor
