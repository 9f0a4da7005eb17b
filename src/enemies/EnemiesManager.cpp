/*
 * Registers the hero reference and the enemy list as data fields, with no behaviour of its own.
 */
#include "enemies/EnemiesManager.hpp"

#include "enemies/Enemy.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(EnemiesManager, type) {
    type.Field("_player", &EnemiesManager::_player).Field("_enemies", &EnemiesManager::_enemies);
}

} // namespace ellor
