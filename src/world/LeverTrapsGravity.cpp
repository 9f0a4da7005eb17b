/*
 * Releases a kinematic body to physics when the hero enters and starts a routine that later
 * destroys the whole object.
 */
#include "world/LeverTrapsGravity.hpp"

#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"

namespace ellor {

namespace {
constexpr float kRemovalSeconds = 3.0f;
}

PLATFORM_REGISTER(LeverTrapsGravity, type) {
    type.Field("rb", &LeverTrapsGravity::rb);
}

void LeverTrapsGravity::OnFirstTick() {
    rb = GetComponent<platform::RigidBody>();
}

void LeverTrapsGravity::OnTriggerEnter(platform::Collider& other) {
    if (other.Object().tag != "Player") {
        return;
    }
    rb->SetKinematic(false);
    // Every entry starts its own countdown; the first to end removes the part.
    StartRoutine(RemoveAfter(kRemovalSeconds));
}

platform::Routine LeverTrapsGravity::RemoveAfter(float seconds) {
    // The routine is suspended here without holding up the frames, so the part goes on falling
    // while the countdown runs.
    co_await platform::Seconds(seconds);
    Destroy(Object());
}

} // namespace ellor
