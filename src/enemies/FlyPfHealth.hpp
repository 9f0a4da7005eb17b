#pragma once
// The flyer's health: the enemy health pattern with nothing to provoke (the flyer always knows where
// the hero is), the "Explosion1" effect where the flyer is.
#include "enemies/HitPoints.hpp"

namespace ellor {

class FlyPfHealth final : public HitPoints {
public:
    FlyPfHealth() : HitPoints({.totalHealth = 2, .hurtTrigger = true}) {}
};

} // namespace ellor
