/*
 * Drives a melee walker between patrol, chase and attack. Frame ticks fire "Attack" by distance,
 * while physics ticks choose between standing, chasing and patrolling. `walk` carries the outcome
 * to the animator, and the waiting hooks clear and set it around a pause.
 */
#include "enemies/Enemy.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/core/Register.hpp"

#include <cmath>

namespace ellor {

PLATFORM_REGISTER(Enemy, type) {
    type.Base<Walker>()
        .Field("animator", &Enemy::animator)
        .Field("chasingSpeed", &Enemy::chasingSpeed)
        .Field("minDinstanceToAttack", &Enemy::minDinstanceToAttack)
        .Field("model", &Enemy::model)
        .Field("playerTransform", &Enemy::playerTransform)
        .Field("isChasingPlayer", &Enemy::isChasingPlayer)
        .Field("minDistancetoPlayer", &Enemy::minDistancetoPlayer);
}

Enemy::Enemy() : Walker(Turning::MirrorScale) {
    chasingSpeed = 3.2f;
}

void Enemy::WhileWaiting() {
    walk = false;
}

void Enemy::EndWait() {
    Walker::EndWait();
    walk = true;
}

void Enemy::AfterFrameTick() {
    if (isChasingPlayer && std::abs(HeroDx()) < minDinstanceToAttack) {
        animator->SetTrigger("Attack");
        walk = true;
    }
}

void Enemy::OnPhysicsTick() {
    MeasureStep();
    // With the default distances a hero 3 away is chased and attacked at once, and one 1 away is
    // only attacked. The return also skips the animator update, so "Walk" keeps its last value.
    if (isChasingPlayer && std::abs(HeroDx()) < minDistancetoPlayer) {
        return; // close enough: stand
    }
    if (animator) {
        animator->SetBool("Walk", walk);
    }
    if (isChasingPlayer) {
        walk = true;
        ChasePlayer();
    } else if (!isWait) {
        Patrol();
    }
}

} // namespace ellor
