#pragma once
// A chest that opens when shot: every hit plays "open", and the hit that empties its hit points
// rolls its loot 1.1 s later (which lifts the chest by its loot height) and switches its collider
// off. The chest stays in the level, and it is emptied once however many shots reach it first.
#include "enemies/DeathOnce.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Animator;
class Collider;
} // namespace platform

namespace ellor {

class EnemyLoot;

class Chest final : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Collider> col; // switched off once the chest is emptied
    platform::Ref<EnemyLoot> _enemyLoot;
    float _health = 1;

    void OnFirstTick() override;
    void TakeDamage(int damage);

private:
    platform::Routine DieAfter(float seconds);
    void Die();

    DeathOnce death;
};

} // namespace ellor
