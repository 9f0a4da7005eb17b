/*
 * Finds the poison panel as the shot sets off, then poisons the hero on contact and books the
 * panel's switch-off.
 */
#include "enemies/EnemyPoisonShot.hpp"

#include "enemies/PanelSwitchOff.hpp"
#include "enemies/PoisonPanel.hpp"
#include "platform/core/Register.hpp"
#include "player/PlayerHealth.hpp"

namespace ellor {

PLATFORM_REGISTER(EnemyPoisonShot, type) {
    type.Base<EnemyProjectile>().Field("poisonDamage", &EnemyPoisonShot::poisonDamage);
}

void EnemyPoisonShot::OnFirstTick() {
    poisonPanel = FindPoisonPanel(GetScene());
    EnemyProjectile::OnFirstTick();
}

void EnemyPoisonShot::HitHero(PlayerHealth& hero) {
    hero.TakePoisonDamage(poisonDamage);
    // This must follow the poisoning, which lights the panel, because After ignores an unlit one.
    PanelSwitchOff::After(*poisonPanel, panelSeconds);
}

} // namespace ellor
