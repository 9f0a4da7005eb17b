#pragma once
// Brings a projectile (or anything with a rigid body) to a standstill, position and rotation
// frozen, one second after it is created: walls and fields that slide out and then stand.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

namespace platform {
class RigidBody;
} // namespace platform

namespace ellor {

class StopBullet : public platform::Component {
public:
    platform::Ref<platform::RigidBody> rb;

    void OnFirstTick() override;

private:
    platform::Routine FreezeAfterASecond();
};

} // namespace ellor
