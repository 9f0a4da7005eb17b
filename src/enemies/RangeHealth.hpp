#pragma once
// The ranged enemy's health: the "Explosion1" effect exactly where the shooter stands.
#include "enemies/EnemyRange.hpp"
#include "enemies/WalkerHealth.hpp"

namespace ellor {

class RangeHealth final : public WalkerHealth<EnemyRange> {
public:
    RangeHealth() : WalkerHealth({.totalHealth = 6, .hurtTrigger = true}) {}
};

} // namespace ellor
