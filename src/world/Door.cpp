/*
 * Starts the opening animation at once and frees the way from a timed routine.
 */
#include "world/Door.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(Door, type) {
    type.Field("_time", &Door::_time).Operation("Open", &Door::Open).Operation("Close", &Door::Close);
}

void Door::Open() {
    ShowOpen(true);
    // Each call starts its own wait with the _time of that moment.
    StartRoutine(StopBlockingAfter(_time));
}

void Door::Close() {
    ShowOpen(false);
}

platform::Routine Door::StopBlockingAfter(float seconds) {
    co_await platform::Seconds(seconds);
    StopBlocking();
}

} // namespace ellor
