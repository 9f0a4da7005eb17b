#pragma once
// The poison ranged enemy's shot: poisons the hero it meets, then stays harmless for 3 s (it can
// poison again if it enters the hero anew after that); the panel goes dark 1 s after each poisoning.
// It passes through walls and the hero alike; only its lifetime ends it.
#include "enemies/EnemyPoisonShot.hpp"

namespace ellor {

class EnemyPoisonBullet final : public EnemyPoisonShot {
public:
    float timeToDamage = 3; // re-arm time after a hit
    float damageTime = 0;   // re-arm countdown
    bool isDamage = true;   // armed

    EnemyPoisonBullet() : EnemyPoisonShot(1.0f) {}

    void OnFirstTick() override;
    void OnFrameTick() override;

protected:
    void HitHero(PlayerHealth& hero) override;
};

} // namespace ellor
