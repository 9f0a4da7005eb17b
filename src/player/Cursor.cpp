/*
 * Holds no state and registers no fields; the same request simply goes out on each frame tick.
 */
#include "player/Cursor.hpp"

#include "platform/core/DisplayService.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"

namespace ellor {

PLATFORM_REGISTER(Cursor, type) {
    (void)type; // no fields
}

void Cursor::OnFrameTick() {
    Context().Display().SetPointerVisible(true);
}

} // namespace ellor
