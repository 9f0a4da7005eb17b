/*
 * Each frame tick stores a fresh origin and direction, sweeps from there and hands a sighting to
 * the derived class through React.
 */
#include "enemies/VisionSensor.hpp"

#include "platform/core/Register.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace ellor {

PLATFORM_REGISTER(VisionSensor, type) {
    type.Field("circleRadius", &VisionSensor::circleRadius)
        .Field("maxDistance", &VisionSensor::maxDistance)
        .Field("layerMask", &VisionSensor::layerMask);
}

void VisionSensor::OnFrameTick() {
    const platform::Vec3 at = Object().transform.Position();
    origin = platform::Vec2(at.x, at.y);
    direction = OwnerFacesRight() ? platform::Vec2(1, 0) : platform::Vec2(-1, 0);
    const platform::PhysicsHit hit =
        platform::Physics(*this).CircleCast(origin, circleRadius, direction, maxDistance, layerMask);
    // While disarmed, a hit counts as a miss. The hit fields are set before React, which runs
    // again on each frame the sighting lasts.
    if (hit && Armed()) {
        currentHitObject = hit.object;
        currentHitDistance = hit.distance;
        React(*hit.object);
    } else {
        currentHitObject.Reset();
        currentHitDistance = maxDistance;
    }
}

} // namespace ellor
