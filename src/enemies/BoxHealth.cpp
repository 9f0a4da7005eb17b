/*
 * Counts down a crate's hit points; the hit that empties them passes the DeathOnce test and leads
 * to a sound, an effect, a loot roll and the crate's removal. Later hits still lower `_health` but
 * go no further.
 */
#include "enemies/BoxHealth.hpp"

#include "enemies/EnemyLoot.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Random.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"

namespace ellor {

PLATFORM_REGISTER(BoxHealth, type) {
    type.Field("_boxBreak1", &BoxHealth::_boxBreak1)
        .Field("_boxBreak2", &BoxHealth::_boxBreak2)
        .Field("_boxBreak3", &BoxHealth::_boxBreak3)
        .Field("_health", &BoxHealth::_health)
        .Operation("TakeDamage", &BoxHealth::TakeDamage);
}

void BoxHealth::OnFirstTick() {
    _enemyLoot = GetComponent<EnemyLoot>();
    explosion = Context().Assets().FindResource("BoxExplosion");
}

void BoxHealth::TakeDamage(int damage) {
    _health -= static_cast<float>(damage);
    if (death.Now(_health)) {
        RandomStatePicker();
        Die();
    }
}

void BoxHealth::RandomStatePicker() {
    // The default case takes every draw except 0 and 1, so exactly one sound plays whatever comes
    // out.
    switch (Rand().Range(0, 3)) {
    case 0:
        _boxBreak1->Play();
        break;
    case 1:
        _boxBreak2->Play();
        break;
    default:
        _boxBreak3->Play();
        break;
    }
}

void BoxHealth::Die() {
    const platform::Vec3 at = Object().transform.Position();
    Instantiate(explosion, platform::Vec3(at.x, at.y + _vectorY, at.z), platform::Quat(1, 0, 0, 0));
    // Rolled before the Destroy below, while the crate and its loot component are still in place.
    _enemyLoot->CalculateLoot();
    Destroy(Object());
}

} // namespace ellor
