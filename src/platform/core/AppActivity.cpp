#include "platform/core/AppActivity.hpp"

#include <algorithm>
#include <variant>

namespace platform {

void AppActivity::NextFrame(WindowFocusChange focus, std::span<const InputEvent> events) {
    focusLostThisFrame = false;
    if (focus.lost && focused) {
        focused = false;
        focusLostThisFrame = true;
    }
    if (focus.gained) {
        focused = true;
    }
    padRemovedThisFrame = std::any_of(events.begin(), events.end(), [](const InputEvent& e) {
        return std::holds_alternative<PadRemovedEvent>(e);
    });
    // A touch screen attached after the start shows itself by its first finger (replayed too).
    touchScreen = touchScreen || std::any_of(events.begin(), events.end(), [](const InputEvent& e) {
                      return std::holds_alternative<PointerDownEvent>(e);
                  });
}

} // namespace platform
