/*
 * Registers WindWeapon1 with skill L's fields and none of its own.
 */
#include "player/WindWeapon1.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(WindWeapon1, type) {
    type.Base<StaffSkillL>();
}

} // namespace ellor
