#pragma once
// Turns its object a half turn about its vertical axis whenever the keyboard's direction of travel
// changes, so it faces the way the hero runs. It sits on the hero's fire points: keyboard play
// mirrors the hero by its scale, which leaves the children's rotation (and so the direction their
// projectiles fly) unchanged. While the hero's movement is locked it does not turn, as the hero
// does not; otherwise pressing the other way while dead would aim the shots behind the revived hero.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class KeyBoardController;

class Rotate : public platform::Component {
public:
    float moveInput = 0; // the last horizontal input read
    bool facingRight = true;

    // Faces that way (a half turn when it faces the other): for a change of the hero's mover.
    void Face(bool right);

    void OnFirstTick() override;
    void OnPhysicsTick() override;

private:
    void Flip();

    // The lock's owner: the nearest on this object or above, else the scene's first.
    platform::Ref<KeyBoardController> _controller;
};

} // namespace ellor
