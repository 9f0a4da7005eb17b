/*
 * Evaluates a ramp at a given time, holding the end value once the span is over.
 */
#include "platform/sound/Voice.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

float Ramp::At(float t, float voiceSeconds) const {
    if (!Moves()) {
        return start;
    }
    const float span = time > 0 ? time : voiceSeconds;
    const float u = span > 0 ? std::clamp(t / span, 0.0f, 1.0f) : 1.0f;
    // Halfway from 400 to 800 this gives about 566, not 600; the ratio needs both ends positive.
    if (sweep == Sweep::Exponential && start > 0 && end > 0) {
        return start * std::pow(end / start, u);
    }
    return start + (end - start) * u;
}

} // namespace platform
