#pragma once
// What the level's doors share: the animator beside them, whose bool "open" shows the door open or
// closed, and the collider beside them (if any) that blocks the way while the door stands. Both are
// taken from the door's own object when used, so a door opened before its first tick (or one woken
// with its level part) still reaches them.
#include "platform/core/Component.hpp"

namespace ellor {

class AnimatedDoor : public platform::Component {
protected:
    // Sets the animator's "open".
    void ShowOpen(bool open) const;
    // The door no longer blocks; a door without a collider has nothing to do.
    void StopBlocking() const;
};

} // namespace ellor
