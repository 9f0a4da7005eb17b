/*
 * Puts a cooldown in front of the inherited poisoning: HitHero disarms the shot, and the frame
 * tick arms it again.
 */
#include "enemies/EnemyPoisonBullet.hpp"

#include "enemies/HitCooldown.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(EnemyPoisonBullet, type) {
    type.Base<EnemyPoisonShot>();
}

void EnemyPoisonBullet::OnFirstTick() {
    // Without this the first countdown would start at 0 and re-arm the shot on the next frame.
    damageTime = timeToDamage;
    EnemyPoisonShot::OnFirstTick();
}

void EnemyPoisonBullet::OnFrameTick() {
    CountDownToReArm(isDamage, damageTime, timeToDamage, Time().DeltaTime());
}

void EnemyPoisonBullet::HitHero(PlayerHealth& hero) {
    if (!isDamage) {
        return;
    }
    isDamage = false;
    EnemyPoisonShot::HitHero(hero);
}

} // namespace ellor
