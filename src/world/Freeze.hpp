#pragma once
// Pins a body in place or lets it go again, from scene wiring (an animation event, a button).
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class RigidBody;
}

namespace ellor {

class Freeze final : public platform::Component {
public:
    platform::Ref<platform::RigidBody> rb; // set per scene object

    // Every axis frozen.
    void FreezeAll();
    // Only the rotation frozen: the body moves again.
    void UnFreeze();
};

} // namespace ellor
