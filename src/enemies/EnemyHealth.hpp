#pragma once
// The melee enemy's health. Its death effect is loaded by the name in `explosionColor` and appears
// `explosion_vector_y` above the enemy.
#include "enemies/Enemy.hpp"
#include "enemies/WalkerHealth.hpp"

namespace ellor {

class EnemyHealth final : public WalkerHealth<Enemy> {
public:
    int explosion_vector_y = 0;
    std::string explosionColor = "Explosion1";

    EnemyHealth() : WalkerHealth({.totalHealth = 2, .hurtTrigger = true}) {}

protected:
    std::string ExplosionName() const override { return explosionColor; }
    platform::Vec3 ExplosionPlace() const override;
};

} // namespace ellor
