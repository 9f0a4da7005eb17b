#pragma once
// The mushroom mage's health: a hit provokes the mage, with no hurt trigger; "Explosion1" where the
// mage stands.
#include "enemies/SmMushroom3lvl.hpp"
#include "enemies/WalkerHealth.hpp"

namespace ellor {

class SmMushroom3lvlHealth final : public WalkerHealth<SmMushroom3lvl> {
public:
    SmMushroom3lvlHealth() : WalkerHealth({.totalHealth = 2, .hurtTrigger = false}) {}
};

} // namespace ellor
