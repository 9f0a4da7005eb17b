/*
 * Poisons the hero on body contact, using the isDamage flag and countdown to space the poisonings,
 * and has the panel it found on the first tick switched off after each one.
 */
#include "enemies/PoisonEnemyAttack.hpp"

#include "enemies/HitCooldown.hpp"
#include "enemies/PanelSwitchOff.hpp"
#include "enemies/PoisonPanel.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collision.hpp"
#include "player/PlayerHealth.hpp"

namespace ellor {

namespace {
constexpr float kPanelSeconds = 1.0f;
} // namespace

PLATFORM_REGISTER(PoisonEnemyAttack, type) {
    (void)type; // nothing is set per object
}

void PoisonEnemyAttack::OnFirstTick() {
    // A full countdown from the start makes the first cooldown as long as the later ones.
    damageTime = timeToDamage;
    poisonPanel = FindPoisonPanel(GetScene());
}

void PoisonEnemyAttack::OnFrameTick() {
    CountDownToReArm(isDamage, damageTime, timeToDamage, Time().DeltaTime());
}

void PoisonEnemyAttack::OnCollisionStay(const platform::Collision& hit) {
    auto hero = hit.object->GetComponent<PlayerHealth>();
    if (!hero || !isDamage) {
        return;
    }
    hero->TakePoisonDamage(_poisonDamage);
    isDamage = false;
    // Comes after the poisoning because an unlit panel is ignored.
    PanelSwitchOff::After(*poisonPanel, kPanelSeconds);
}

} // namespace ellor
