/*
 * Registers the basic shot's three references on top of the StaffAttack fields, so concrete staffs
 * inherit them by naming this base.
 */
#include "player/StaffBasicShot.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(StaffBasicShot, type) {
    type.Base<StaffAttack>()
        .Field("firePoint", &StaffBasicShot::firePoint)
        .Field("bullet", &StaffBasicShot::bullet)
        .Field("shoot", &StaffBasicShot::shoot);
}

} // namespace ellor
