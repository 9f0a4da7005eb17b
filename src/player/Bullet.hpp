#pragma once
// The hero's projectile: flies straight along its own facing at a constant speed, lives a fixed
// time, passes through the creatures it hurts, and hurts what it touches through the damage table.
// Bosses and chests are hit once per arming; walls stop it, and so do enemy shots unless it is an
// ultimate one.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Animator;
class RigidBody;
} // namespace platform

namespace ellor {

class Bullet : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    float speed = 5;
    int damage = 1;
    platform::Ref<platform::RigidBody> rb; // set in the projectile template
    float TimeToLive = 0.5f;
    float timeToDamage = 2; // re-arming delay after a guarded hit
    float damageTime = 0;   // re-arming countdown
    bool isDamage = true;   // armed for bosses and chests
    bool ultimate = false;  // enemy shots do not stop it

    void OnFirstTick() override;
    void OnFrameTick() override;
    void OnTriggerEnter(platform::Collider& other) override;
};

} // namespace ellor
