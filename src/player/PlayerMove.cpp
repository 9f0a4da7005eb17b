/*
 * Each physics tick sets the body's horizontal velocity afresh from the raw axis, so a zero
 * reading stops it sideways.
 */
#include "player/PlayerMove.hpp"

#include "platform/core/Register.hpp"
#include "platform/input/InputState.hpp"
#include "platform/physics/RigidBody.hpp"

namespace ellor {

PLATFORM_REGISTER(PlayerMove, type) {
    type.Field("movementSpeed", &PlayerMove::movementSpeed)
        .Field("rb", &PlayerMove::rb)
        .Operation("Movement", &PlayerMove::Movement);
}

void PlayerMove::OnPhysicsTick() {
    Movement(Input().GetAxisRaw("Horizontal"));
}

void PlayerMove::Movement(float direction) {
    // The vertical speed is read back from the body, so falling carries on undisturbed.
    rb->SetVelocity(platform::Vec2(movementSpeed * direction, rb->Velocity().y));
}

} // namespace ellor
