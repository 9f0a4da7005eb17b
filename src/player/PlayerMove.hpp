#pragma once
// A bare mover beside the keyboard one: runs its body left and right from the raw horizontal axis.
// No jumps, ground test or facing.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class RigidBody;
}

namespace ellor {

class PlayerMove : public platform::Component {
public:
    float movementSpeed = 0;               // set per scene object
    platform::Ref<platform::RigidBody> rb; // set per scene object

    void OnPhysicsTick() override;
    // Sets the horizontal velocity to movementSpeed × direction, keeping the vertical one.
    void Movement(float direction);
};

} // namespace ellor
