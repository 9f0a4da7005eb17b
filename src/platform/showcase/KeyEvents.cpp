/*
 * Invokes the onKeyDown list on a frame where key goes down; an empty key is skipped.
 */
#include "platform/showcase/KeyEvents.hpp"

#include "platform/input/InputState.hpp"

namespace platform {

void KeyEvents::OnFrameTick() {
    if (!key.empty() && Input().GetKeyDown(key)) {
        onKeyDown.Invoke(*this, "onKeyDown");
    }
}

} // namespace platform
