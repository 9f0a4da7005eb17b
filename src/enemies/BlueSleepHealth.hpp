#pragma once
// The hit points of the large sleeping creature, which never fights back: each hit twitches it
// ("takeDamage") and shows its health bar for 5 s from that hit; the hit that empties its hit points
// puts the "Explosion1" effect where it lies and removes the creature, once, with no loot.
#include "enemies/DeathOnce.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Template.hpp"

namespace platform {
class Animator;
class Slider;
} // namespace platform

namespace ellor {

class BlueSleepHealth final : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    platform::TemplateRef explosion;          // "Explosion1"
    platform::Ref<platform::SceneObject> BIG; // the creature's root, removed on death
    float totalHealth = 6;
    platform::Ref<platform::Slider> healthSlider;
    platform::Ref<platform::SceneObject> _hiddenSlider; // the bar's container
    float _health = 0;

    void OnFirstTick() override;
    void TakeDamage(int damage);

private:
    void InitHealth();
    void ShowBar();
    platform::Routine HideBarAfter(float seconds);
    void Die();

    DeathOnce death;
};

} // namespace ellor
