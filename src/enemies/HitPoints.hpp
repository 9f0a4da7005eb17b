#pragma once
// The enemy health pattern: hit points, a health bar hidden until the first hit, the hurt
// trigger, and on death the death effect, one loot roll and the removal of the whole enemy.
//
// A creature dies once. Several hits can reach it before it is gone (a fan of shots in one
// physics step: removal waits for the end of the frame); only the first that finds the hit points
// at or below 0 is the death, so there is one death effect and one loot roll. Later hits still
// count as hits.
//
// Members say which walker a hit provokes, where the death effect goes and what else a death
// changes, through the hooks below.
#include "enemies/DeathOnce.hpp"
#include "platform/base/Math.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Template.hpp"

#include <string>

namespace platform {
class Animator;
class Slider;
} // namespace platform

namespace ellor {

class EnemyLoot;

class HitPoints : public platform::Component {
public:
    platform::Ref<platform::Animator> animator; // the sibling animation controller
    platform::Ref<EnemyLoot> _enemyLoot;        // the sibling loot table
    platform::Ref<platform::SceneObject> ENEMY; // the enemy's root, removed on death
    platform::TemplateRef explosion;            // the death effect
    float totalHealth = 2;
    platform::Ref<platform::Slider> healthSlider;
    platform::Ref<platform::SceneObject> _hiddenSlider; // the bar's container
    float _health = 0;

    void TakeDamage(int damage);

    void OnFirstTick() override;

protected:
    struct Style {
        float totalHealth = 2;
        bool hurtTrigger = true; // fires "takeDamage" on every hit
    };
    explicit HitPoints(Style style);

    // Finds the walker a hit provokes, before the first frame tick.
    virtual void FindOwner() {}
    virtual void Provoke() {}
    // The resource name of the death effect.
    virtual std::string ExplosionName() const { return "Explosion1"; }
    // Where the death effect appears.
    virtual platform::Vec3 ExplosionPlace() const;
    // What else a death changes, before the effect.
    virtual void OnDying() {}

private:
    void Die();

    bool hurtTrigger;
    DeathOnce death;
};

} // namespace ellor
