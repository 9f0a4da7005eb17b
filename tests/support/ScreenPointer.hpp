#pragma once
// Where a UI element is on the screen, and pressing it the way a finger does (down at its centre one
// frame, up the next): for tests that press a scene's real buttons.
#include "platform/base/Math.hpp"
#include "support/Harness.hpp"

#include <string_view>

namespace platform::testing {

// The named object's rectangle on the screen as laid out now; throws if it is not laid out.
struct ScreenBox {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
};
ScreenBox BoxOf(Harness& game, std::string_view object);

// Pointer down on the object's centre, a frame, pointer up there, a frame.
void ClickObject(Harness& game, std::string_view object, int pointerId = 0);

} // namespace platform::testing
