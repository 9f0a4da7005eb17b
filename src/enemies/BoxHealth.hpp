#pragma once
// A crate that breaks when shot: the hit that empties its hit points plays one of its three break
// sounds, puts the "BoxExplosion" effect half a unit above it, rolls its loot and removes the
// crate. It breaks once however many shots reach it in the same moment.
#include "enemies/DeathOnce.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Template.hpp"

namespace platform {
class AudioSource;
} // namespace platform

namespace ellor {

class EnemyLoot;

class BoxHealth final : public platform::Component {
public:
    platform::Ref<EnemyLoot> _enemyLoot;
    platform::TemplateRef explosion; // "BoxExplosion"
    platform::Ref<platform::AudioSource> _boxBreak1;
    platform::Ref<platform::AudioSource> _boxBreak2;
    platform::Ref<platform::AudioSource> _boxBreak3;
    float _health = 1;
    float _vectorY = 0.5f; // the effect's height above the crate

    void OnFirstTick() override;
    void TakeDamage(int damage);

private:
    void RandomStatePicker();
    void Die();

    DeathOnce death;
};

} // namespace ellor
