/*
 * Registers WindWeapon2 with skill J's fields and none of its own.
 */
#include "player/WindWeapon2.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(WindWeapon2, type) {
    type.Base<StaffSkillJ>();
}

} // namespace ellor
