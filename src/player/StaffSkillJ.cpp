/*
 * Registers skill J's references on top of the StaffAttack fields; a weapon with more fire points
 * adds them itself.
 */
#include "player/StaffSkillJ.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(StaffSkillJ, type) {
    type.Base<StaffAttack>()
        .Field("firePoint", &StaffSkillJ::firePoint)
        .Field("bullet", &StaffSkillJ::bullet)
        .Field("shoot3", &StaffSkillJ::shoot3);
}

} // namespace ellor
