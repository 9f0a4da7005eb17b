#pragma once
// The pop of a freshly dropped coin: for its first 0.1 s its gravity is turned 7 below the
// template's (a template scale of 2 becomes -5, which kicks it upward), then it falls normally.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class RigidBody;
} // namespace platform

namespace ellor {

class CoinEnemy final : public platform::Component {
public:
    platform::Ref<platform::RigidBody> rb;
    float addGrav = 7;    // taken off the gravity scale for the kick
    float normalGrav = 2; // the gravity scale after it

    void OnFirstTick() override;

private:
    platform::Routine FallAfter(float seconds);
};

} // namespace ellor
