/*
 * Drives the standing shooter from its physics tick: measure the step, show the walk flag, try a
 * shot, then patrol if neither waiting nor chasing. The chase and wait hooks keep that flag,
 * clearing it while the state lasts and setting it again at the end.
 */
#include "enemies/EnemyRange.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(EnemyRange, type) {
    type.Base<ShootingWalker>()
        .Field("animator", &EnemyRange::animator)
        .Field("Model", &EnemyRange::model)
        .Field("playerTransform", &EnemyRange::playerTransform)
        .Field("isChasingPlayer", &EnemyRange::isChasingPlayer)
        .Field("firePoint", &EnemyRange::firePoint)
        .Field("bullet", &EnemyRange::bullet)
        .Field("timeRate", &EnemyRange::timeRate)
        .Operation("UpdateTarget", &EnemyRange::UpdateTarget);
}

void EnemyRange::UpdateTarget() {
    LookUpHero();
}

void EnemyRange::WhileChasing() {
    walk = false;
}

void EnemyRange::EndChase() {
    ShootingWalker::EndChase();
    walk = true;
}

void EnemyRange::WhileWaiting() {
    walk = false;
}

void EnemyRange::EndWait() {
    ShootingWalker::EndWait();
    walk = true;
}

void EnemyRange::OnPhysicsTick() {
    MeasureStep();
    if (animator) {
        // The flag is pushed before the shot and the patrol, so a change they make shows in the
        // animator on the next tick.
        animator->SetBool("Walk", walk);
    }
    EngageIfReady();
    if (!isWait && !isChasingPlayer) {
        Patrol();
    }
}

} // namespace ellor
