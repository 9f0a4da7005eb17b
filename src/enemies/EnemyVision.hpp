#pragma once
// The melee walker's sensor: a sighting of the hero stores it and provokes a chase.
#include "enemies/Enemy.hpp"
#include "enemies/WalkerVision.hpp"

namespace ellor {

class EnemyVision final : public WalkerVision<Enemy> {
public:
    EnemyVision() : WalkerVision(Reaction::ChaseWithHero) {}
};

} // namespace ellor
