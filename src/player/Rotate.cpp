/*
 * Compares the sign of the horizontal input with facingRight each physics tick and turns the
 * object when they disagree.
 */
#include "player/Rotate.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/input/InputState.hpp"
#include "player/KeyBoardController.hpp"

namespace ellor {

PLATFORM_REGISTER(Rotate, type) {
    type.Field("facingRight", &Rotate::facingRight);
}

void Rotate::OnFirstTick() {
    _controller = GetComponentInParent<KeyBoardController>();
    if (!_controller) {
        _controller = GetScene().FindFirst<KeyBoardController>();
    }
}

void Rotate::OnPhysicsTick() {
    if (_controller && _controller->_blockAllMove) {
        return;
    }
    moveInput = Input().GetAxis("Horizontal");
    // Zero input matches neither half, so the object keeps its last facing when the keys are
    // released.
    if ((moveInput > 0 && !facingRight) || (moveInput < 0 && facingRight)) {
        Flip();
    }
}

void Rotate::Face(bool right) {
    if (right != facingRight) {
        Flip();
    }
}

void Rotate::Flip() {
    facingRight = !facingRight;
    // The turn is relative, so the flag and the rotation must change together, here only.
    Object().transform.Rotate(platform::Vec3(0, 180, 0));
}

} // namespace ellor
