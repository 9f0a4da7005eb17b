#pragma once
// An enemy shot that poisons: the hero it meets takes `poisonDamage` as poison, which lights the
// full-screen poison panel, and the shot switches the panel off again a moment later. It flies on
// through the hero and everything else until its lifetime is over.
#include "enemies/EnemyProjectile.hpp"

namespace ellor {

class EnemyPoisonShot : public EnemyProjectile {
public:
    int poisonDamage = 1;
    platform::Ref<platform::SceneObject> poisonPanel; // found by its path before the first tick

    void OnFirstTick() override;

protected:
    // How long after each poisoning the panel goes dark.
    explicit EnemyPoisonShot(float panelSeconds)
        : EnemyProjectile(Ends::WithItsLifetime), panelSeconds(panelSeconds) {}

    void HitHero(PlayerHealth& hero) override;

private:
    float panelSeconds;
};

} // namespace ellor
