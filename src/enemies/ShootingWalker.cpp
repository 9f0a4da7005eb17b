#include "enemies/ShootingWalker.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(ShootingWalker, type) {
    type.Base<Walker>();
}

void ShootingWalker::EngageIfReady() {
    const float now = Time().Time();
    if (!isChasingPlayer || !(now > nextTime)) {
        return;
    }
    walk = false;
    ChasePlayer();
    animator->SetTrigger("Shoot");
    nextTime = now + timeRate;
    StartRoutine(ReleaseShotAfter(releaseDelay));
}

void ShootingWalker::Shoot() {
    // A shot released after the chase has ended leaves the walk as the patrol set it.
    if (isChasingPlayer) {
        walk = false;
    }
    const platform::Transform& muzzle = firePoint->transform;
    Instantiate(bullet, muzzle.Position(), muzzle.Rotation());
}

platform::Routine ShootingWalker::ReleaseShotAfter(float seconds) {
    co_await platform::Seconds(seconds);
    Shoot();
}

} // namespace ellor
