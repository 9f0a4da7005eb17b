#pragma once
// An enemy shot that wounds: it takes `damage` hearts from the hero it meets and ends at its first
// trigger contact of any kind (the hero, a wall's trigger, a pickup, the hero's own shot), or when
// its lifetime is over.
#include "enemies/EnemyProjectile.hpp"

namespace ellor {

class EnemyWoundingShot : public EnemyProjectile {
public:
    int damage = 1;

protected:
    EnemyWoundingShot() : EnemyProjectile(Ends::AtFirstContact) {}

    void HitHero(PlayerHealth& hero) override;
};

} // namespace ellor
