/*
 * Registers skill L's references under their own numbered names, which differ from those of the
 * basic shot and skill J.
 */
#include "player/StaffSkillL.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(StaffSkillL, type) {
    type.Base<StaffAttack>()
        .Field("firePoint1", &StaffSkillL::firePoint1)
        .Field("bullet1", &StaffSkillL::bullet1)
        .Field("shoot2", &StaffSkillL::shoot2);
}

} // namespace ellor
