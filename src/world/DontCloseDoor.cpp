/*
 * Open frees the way before the animation starts, with no delay as in Door; Close changes only
 * what is shown.
 */
#include "world/DontCloseDoor.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(DontCloseDoor, type) {
    type.Operation("Open", &DontCloseDoor::Open).Operation("Close", &DontCloseDoor::Close);
}

void DontCloseDoor::Open() {
    StopBlocking();
    ShowOpen(true);
}

void DontCloseDoor::Close() {
    ShowOpen(false);
}

} // namespace ellor
