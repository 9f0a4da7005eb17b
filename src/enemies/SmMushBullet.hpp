#pragma once
// The mushroom mage's spore: poisons the hero at every entry (it never disarms), and the panel goes
// dark 0.8 s after each poisoning. It flies only as fast as the scene sets, and lives 1 s unless
// the scene says otherwise.
#include "enemies/EnemyPoisonShot.hpp"

namespace ellor {

class SmMushBullet final : public EnemyPoisonShot {
public:
    SmMushBullet() : EnemyPoisonShot(0.8f) {
        speed = 0;
        TimeToLive = 1;
    }
};

} // namespace ellor
