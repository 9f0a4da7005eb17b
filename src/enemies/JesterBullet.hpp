#pragma once
// The jester's ball: wounds the hero it meets and ends at its first trigger contact of any
// kind, a pickup's or a checkpoint's included.
#include "enemies/EnemyWoundingShot.hpp"

namespace ellor {

class JesterBullet final : public EnemyWoundingShot {};

} // namespace ellor
