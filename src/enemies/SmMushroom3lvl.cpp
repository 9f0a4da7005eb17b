#include "enemies/SmMushroom3lvl.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"

#include <cmath>

namespace ellor {

namespace {
constexpr float kChasingSpeed = 3.2f;
} // namespace

PLATFORM_REGISTER(SmMushroom3lvl, type) {
    type.Base<Walker>()
        .Field("animator", &SmMushroom3lvl::animator)
        .Field("Model", &SmMushroom3lvl::model)
        .Field("firePoint", &SmMushroom3lvl::firePoint)
        .Field("bullet", &SmMushroom3lvl::bullet)
        .Field("timeRate", &SmMushroom3lvl::timeRate);
}

void SmMushroom3lvl::OnFirstTick() {
    Walker::OnFirstTick();
    playerTransform = GetScene().FindWithTag("Player");
}

void SmMushroom3lvl::EndChase() {
    isChasingPlayer = false;
    idle = true;
    chasingSpeed = 0;
    chaseTime = timeToChase; // the walk speed stays as the chase left it
}

void SmMushroom3lvl::EndWait() {
    waitTime = timeToWait;
    Flip(); // and it keeps turning: the wait is never left
}

void SmMushroom3lvl::OnPhysicsTick() {
    if (animator) {
        animator->SetBool("Idle", idle);
    }
    MeasureStep();
    if (!isChasingPlayer) {
        return;
    }
    const float dx = HeroDx();
    if (std::abs(dx) < minDistancetoPlayer) {
        const float now = Time().Time();
        if (now > nextTime) {
            nextTime = now + timeRate;
            FaceHero(dx); // a hero that came up behind it is not spat away from
            Shoot();
        }
        return;
    }
    chasingSpeed = kChasingSpeed;
    idle = false;
    ChasePlayer();
}

void SmMushroom3lvl::Shoot() {
    const platform::Transform& muzzle = firePoint->transform;
    platform::Quat rotation = muzzle.Rotation();
    if (!isFacingRight) {
        // Mirroring the body does not turn the muzzle: a half turn sends the spore the way it faces.
        rotation = platform::FromEuler(platform::Vec3(0, 180, 0)) * rotation;
    }
    Instantiate(bullet, muzzle.Position(), rotation);
}

} // namespace ellor
