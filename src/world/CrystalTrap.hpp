#pragma once
// A crystal hanging over a passage. The hero entering the zone below it lets it fall; a crystal
// that hits the hero takes `damage` hearts and shatters, one that hits anything else stays there.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class RigidBody;
}

namespace ellor {

class CrystalTrap final : public platform::Component {
public:
    int damage = 1;
    platform::Ref<platform::RigidBody> rb; // its own, kinematic until it falls; fetched before the first tick

private:
    void OnFirstTick() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& hit) override;
};

} // namespace ellor
