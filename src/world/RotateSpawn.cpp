/*
 * Sets the world rotation to the identity quaternion, scalar part first, whenever the component is
 * enabled.
 */
#include "world/RotateSpawn.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(RotateSpawn, type) {
    (void)type;
}

void RotateSpawn::OnEnabled() {
    Object().transform.SetRotation(platform::Quat(1, 0, 0, 0));
}

} // namespace ellor
