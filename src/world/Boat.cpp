/*
 * Mirrors the boat from the hook it overrides in Shuttle.
 */
#include "world/Boat.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(Boat, type) {
    type.Base<Shuttle>().Field("isFacingRight", &Boat::isFacingRight);
}

void Boat::ReachedWaypoint() {
    isFacingRight = !isFacingRight;
    platform::Vec3 scale = Object().transform.LocalScale();
    // Negating keeps the size: 1.5 becomes -1.5, then 1.5 again at the next waypoint.
    scale.x = -scale.x;
    Object().transform.SetLocalScale(scale);
}

} // namespace ellor
