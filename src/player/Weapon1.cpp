/*
 * Registers Weapon1 with skill L's fields and none of its own.
 */
#include "player/Weapon1.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(Weapon1, type) {
    type.Base<StaffSkillL>();
}

} // namespace ellor
