#pragma once
// The mushroom mage's sensor: a sighting of the hero provokes a chase.
#include "enemies/SmMushroom3lvl.hpp"
#include "enemies/WalkerVision.hpp"

namespace ellor {

class SmMushroomVision final : public WalkerVision<SmMushroom3lvl> {
public:
    SmMushroomVision() : WalkerVision(Reaction::Chase) {}
};

} // namespace ellor
