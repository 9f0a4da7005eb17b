/*
 * Replaces a frame time that lies close to one to four refresh periods with that exact multiple.
 */
#include "platform/backend/sdl/FramePacer.hpp"

#include <cmath>

namespace platform {

double FramePacer::Snap(double measuredSeconds) const {
    if (period <= 0) {
        return measuredSeconds;
    }
    for (int periods = 1; periods <= kMaxSnappedPeriods; ++periods) {
        const double target = period * periods;
        // At 60 Hz, 0.0172 is about 0.0005 from one period and becomes 0.01667, while 0.025 is
        // near no multiple and is returned unchanged.
        if (std::abs(measuredSeconds - target) <= kSnapWindow) {
            return target;
        }
    }
    return measuredSeconds;
}

} // namespace platform
