#pragma once
#include "platform/base/Math.hpp"

namespace platform {

// A finger on the screen, or the mouse while its left button is held (id kMousePointerId).
// A pointer that went up stays listed for the rest of that frame with upThisFrame set.
struct Pointer {
    int id = 0;
    Vec2 position{};
    Vec2 downPosition{};
    bool downThisFrame = false;
    bool upThisFrame = false;
};

} // namespace platform
