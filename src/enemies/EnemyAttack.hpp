#pragma once
// The melee enemy's touch: while the hero's body is against the enemy, one heart through
// PlayerHealth.TakeDamage at most once a second (the hero's own rules, invulnerability and death,
// decide what the hurt does).
#include "platform/core/Component.hpp"

namespace ellor {

class EnemyAttack final : public platform::Component {
public:
    int damage = 1;
    float timeToDamage = 1; // cooldown between hits, seconds
    float damageTime = 0;   // cooldown countdown
    bool isDamage = true;   // the next contact may hurt

    void OnFirstTick() override;
    void OnFrameTick() override;
    void OnCollisionStay(const platform::Collision& hit) override;
};

} // namespace ellor
