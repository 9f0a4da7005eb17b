#include "world/CrystalTrap.hpp"

#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/RigidBody.hpp"
#include "player/PlayerHealth.hpp"

namespace ellor {

PLATFORM_REGISTER(CrystalTrap, type) {
    type.Field("damage", &CrystalTrap::damage).Field("rb", &CrystalTrap::rb);
}

void CrystalTrap::OnFirstTick() {
    rb = GetComponent<platform::RigidBody>();
}

void CrystalTrap::OnTriggerEnter(platform::Collider& other) {
    if (other.Object().tag == "Player") {
        rb->SetKinematic(false);
    }
}

void CrystalTrap::OnCollisionEnter(const platform::Collision& hit) {
    platform::SceneObject& other = hit.OtherObject();
    // A crystal already shattered this step hurts no more (the hero touching it twice in one step).
    if (other.tag != "Player" || Object().IsDestroyed()) {
        return;
    }
    other.GetComponent<PlayerHealth>()->TakeDamage(damage);
    Destroy(Object());
}

} // namespace ellor
