#pragma once
// Poison by body contact, on a melee enemy: while the hero touches the enemy it is poisoned for 1
// at most once a second. The poison panel this lights goes dark 1 s after each poisoning.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class PoisonEnemyAttack final : public platform::Component {
public:
    int _poisonDamage = 1;
    float timeToDamage = 1; // cooldown between poisonings
    float damageTime = 0;   // cooldown countdown
    bool isDamage = true;   // the next contact may poison

    void OnFirstTick() override;
    void OnFrameTick() override;
    void OnCollisionStay(const platform::Collision& hit) override;

private:
    platform::Ref<platform::SceneObject> poisonPanel;
};

} // namespace ellor
