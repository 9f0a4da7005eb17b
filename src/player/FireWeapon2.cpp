/*
 * Registers FireWeapon2 under its base StaffSkillJ, adding no fields or operations.
 */
#include "player/FireWeapon2.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(FireWeapon2, type) {
    type.Base<StaffSkillJ>();
}

} // namespace ellor
