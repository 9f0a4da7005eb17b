#pragma once
// The skeleton mage's bolt (also the boss bolts): wounds the hero it meets and ends at its first
// trigger contact of any kind.
#include "enemies/EnemyWoundingShot.hpp"

namespace ellor {

class SkeletRMageBullet final : public EnemyWoundingShot {};

} // namespace ellor
