/*
 * Registers AbyssWeapon1 on top of StaffSkillL, adding no fields.
 */
#include "player/AbyssWeapon1.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(AbyssWeapon1, type) {
    type.Base<StaffSkillL>();
}

} // namespace ellor
