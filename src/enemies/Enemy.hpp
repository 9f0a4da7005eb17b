#pragma once
// The melee foot soldier: a walker that runs at the hero when provoked, halts
// `minDistancetoPlayer` short of it and keeps firing "Attack" while the hero is within
// `minDinstanceToAttack`. Its body is turned by mirroring `model`. Hurting the hero is left to
// EnemyAttack (contact) and to its attack animation, which moves a hit collider forward.
#include "enemies/Walker.hpp"

namespace ellor {

class Enemy final : public Walker {
public:
    float minDinstanceToAttack = 4;
    float minDistancetoPlayer = 1.5f;

    Enemy();

    void OnPhysicsTick() override;

protected:
    void WhileWaiting() override;
    void EndWait() override;
    void AfterFrameTick() override;
};

} // namespace ellor
