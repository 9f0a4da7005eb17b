/*
 * Registers two more waypoints on top of Shuttle's fields; the overridden Route() makes them part
 * of the loop.
 */
#include "world/MovingPlatform3pos.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(MovingPlatform3pos, type) {
    type.Base<Shuttle>().Field("pos3", &MovingPlatform3pos::pos3).Field("pos4", &MovingPlatform3pos::pos4);
}

} // namespace ellor
