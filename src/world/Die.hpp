#pragma once
// A pit or hazard that hurts whatever its physics layer lets touch it and, half a second later,
// puts the hero back at its checkpoint.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

namespace platform {
class AudioSource;
struct Collision;
} // namespace platform

namespace ellor {

class PlayerHealth;

class Die : public platform::Component {
public:
    int damage = 1;
    platform::Ref<platform::SceneObject> checkPoint; // set per scene object
    platform::Ref<platform::SceneObject> target;     // the hero, found by the name "Ellor"
    platform::Ref<platform::AudioSource> _dieTrap;   // set per scene object
    platform::Ref<PlayerHealth> _playerHealth;       // the first in the scene

    void OnFirstTick() override;
    void OnCollisionEnter(const platform::Collision& hit) override;

private:
    platform::Routine ReturnToCheckPointAfter(float seconds);
};

} // namespace ellor
