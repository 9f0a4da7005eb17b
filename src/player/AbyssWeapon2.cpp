/*
 * Registers AbyssWeapon2 on top of StaffSkillJ, adding no fields.
 */
#include "player/AbyssWeapon2.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(AbyssWeapon2, type) {
    type.Base<StaffSkillJ>();
}

} // namespace ellor
