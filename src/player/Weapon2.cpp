/*
 * Registers Weapon2 with two further fire points; the first one, the projectile and the sound come
 * from StaffSkillJ.
 */
#include "player/Weapon2.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(Weapon2, type) {
    type.Base<StaffSkillJ>()
        .Field("firePoint1", &Weapon2::firePoint1)
        .Field("firePoint2", &Weapon2::firePoint2);
}

} // namespace ellor
