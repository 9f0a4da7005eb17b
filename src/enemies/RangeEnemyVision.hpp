#pragma once
// The ranged enemy's sensor: a sighting of the hero stores it and provokes a chase.
#include "enemies/EnemyRange.hpp"
#include "enemies/WalkerVision.hpp"

namespace ellor {

class RangeEnemyVision final : public WalkerVision<EnemyRange> {
public:
    RangeEnemyVision() : WalkerVision(Reaction::ChaseWithHero) {}
};

} // namespace ellor
