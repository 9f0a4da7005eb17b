#pragma once
// A part of the level that drops when the hero enters its zone and is gone 3 s later.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

namespace platform {
class RigidBody;
}

namespace ellor {

class LeverTrapsGravity final : public platform::Component {
public:
    platform::Ref<platform::RigidBody> rb; // its own, kinematic until it drops; fetched before the first tick

private:
    void OnFirstTick() override;
    void OnTriggerEnter(platform::Collider& other) override;

    platform::Routine RemoveAfter(float seconds);
};

} // namespace ellor
