#pragma once
// The ranged enemy: patrols like the melee walker and, once provoked, stands where it is and
// shoots its projectile (set per object) once per `timeRate`, each shot leaving 0.8 s after its
// "Shoot" starts. Its chasing speed is never set, so it does not move during a chase.
#include "enemies/ShootingWalker.hpp"

namespace ellor {

class EnemyRange final : public ShootingWalker {
public:
    // Points the walker at the hero by name; for animation events.
    void UpdateTarget();

    void OnPhysicsTick() override;

protected:
    void WhileChasing() override;
    void EndChase() override;
    void WhileWaiting() override;
    void EndWait() override;
};

} // namespace ellor
