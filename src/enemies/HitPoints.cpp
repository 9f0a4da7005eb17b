/*
 * Keeps an enemy's hit points from first tick to death. The first tick gathers the siblings and
 * fills the health; each TakeDamage then lowers it, provokes the owner and updates the bar, and
 * the first hit to find it used up runs Die.
 */
#include "enemies/HitPoints.hpp"

#include "enemies/EnemyLoot.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/ui/Slider.hpp"

namespace ellor {

PLATFORM_REGISTER(HitPoints, type) {
    type.Field("ENEMY", &HitPoints::ENEMY)
        .Field("totalHealth", &HitPoints::totalHealth)
        .Field("healthSlider", &HitPoints::healthSlider)
        .Field("_hiddenSlider", &HitPoints::_hiddenSlider)
        .Operation("TakeDamage", &HitPoints::TakeDamage);
}

HitPoints::HitPoints(Style style) : totalHealth(style.totalHealth), hurtTrigger(style.hurtTrigger) {}

void HitPoints::OnFirstTick() {
    _enemyLoot = GetComponent<EnemyLoot>();
    animator = GetComponent<platform::Animator>();
    FindOwner();
    _health = totalHealth;
    explosion = Context().Assets().FindResource(ExplosionName());
    healthSlider->SetValue(_health / totalHealth);
}

void HitPoints::TakeDamage(int damage) {
    _health -= static_cast<float>(damage);
    Provoke();
    // The bar takes a fraction: 1 damage out of a totalHealth of 2 gives 0.5.
    healthSlider->SetValue(_health / totalHealth);
    _hiddenSlider->SetActive(true);
    if (hurtTrigger) {
        animator->SetTrigger("takeDamage");
    }
    if (death.Now(_health)) {
        Die();
    }
}

platform::Vec3 HitPoints::ExplosionPlace() const {
    return Object().transform.Position();
}

void HitPoints::Die() {
    OnDying();
    // The effect goes before the loot roll, which moves this same object by its _vectorY and would
    // shift the place read here.
    Instantiate(explosion, ExplosionPlace(), platform::Quat(1, 0, 0, 0));
    _enemyLoot->CalculateLoot();
    Destroy(*ENEMY);
}

} // namespace ellor
