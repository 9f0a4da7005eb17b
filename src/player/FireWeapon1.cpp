/*
 * Registers FireWeapon1 under its base StaffSkillL, adding no fields or operations.
 */
#include "player/FireWeapon1.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(FireWeapon1, type) {
    type.Base<StaffSkillL>();
}

} // namespace ellor
