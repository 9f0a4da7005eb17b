#pragma once
// What every enemy shot does: it sets off once along its own facing (its +x as the muzzle turned it)
// at its speed, is removed when its lifetime is over, and on a trigger contact hurts the hero it
// meets, then, for the kinds that end there, goes. Nothing steers it after it sets off: its arc is
// the physics' doing (the template's gravity scale). Kinds fill in the hurt and what else they hit.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class RigidBody;
} // namespace platform

namespace ellor {

class PlayerHealth;

class EnemyProjectile : public platform::Component {
public:
    float speed = 5;
    platform::Ref<platform::RigidBody> rb; // the template's own body
    float TimeToLive = 4;

    void OnFirstTick() override;
    void OnTriggerEnter(platform::Collider& other) override;

protected:
    enum class Ends { WithItsLifetime, AtFirstContact };

    explicit EnemyProjectile(Ends ends) : ends(ends) {}

    // The hero met by the shot.
    virtual void HitHero(PlayerHealth& hero) = 0;
    // Anything else the kind hurts on the object met, after the hero.
    virtual void HitOthers(platform::SceneObject& /*touched*/) {}

private:
    Ends ends;
};

} // namespace ellor
