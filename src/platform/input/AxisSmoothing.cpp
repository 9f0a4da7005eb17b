/*
 * Moves a key-driven axis towards its target at a limited rate and blanks out small values when
 * the axis is read.
 */
#include "platform/input/AxisSmoothing.hpp"

#include "platform/base/Math.hpp"

#include <cmath>

namespace platform {

float StepAxis(float current, float target, const AxisSmoothing& smoothing, float deltaSeconds) {
    if (target == 0) {
        return MoveTowards(current, 0.0f, smoothing.gravity * deltaSeconds);
    }
    if (smoothing.snap && current != 0 && (current > 0) != (target > 0)) {
        // With sensitivity 3 and a 1/60 s frame, 0.5 with target -1 drops to 0 and ends at -0.05.
        // Without snap it would only fall to 0.45.
        current = 0;
    }
    return MoveTowards(current, target, smoothing.sensitivity * deltaSeconds);
}

// A value exactly at the dead zone's edge passes unchanged.
float ApplyDeadZone(float value, float deadZone) {
    return std::fabs(value) < deadZone ? 0.0f : value;
}

} // namespace platform
