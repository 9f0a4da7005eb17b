/*
 * Filters one sample at a time with two state values carried between calls; SetCutoff must run
 * before the first Process, because the coefficients start at zero.
 */
#include "platform/sound/StateVariableFilter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

// Resonance 0 gives k = 2 and 0.95 gives 0.1, so the damping never reaches zero.
StateVariableFilter::StateVariableFilter(FilterType t, float resonance)
    : type(t), k(2.0f - 2.0f * std::clamp(resonance, 0.0f, 0.95f)) {}

void StateVariableFilter::SetCutoff(float hz, int sampleRate) {
    const float limited = std::clamp(hz, 10.0f, 0.45f * static_cast<float>(sampleRate));
    // Only the cutoff is compared, so one filter must keep to one sample rate.
    if (limited == lastCutoff) {
        return;
    }
    lastCutoff = limited;
    const float g = std::tan(std::numbers::pi_v<float> * limited / static_cast<float>(sampleRate));
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

float StateVariableFilter::Process(float in) {
    if (type == FilterType::None) {
        return in;
    }
    // Both outputs need the old state, so ic1 and ic2 change only afterwards.
    const float v3 = in - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    switch (type) {
    case FilterType::Lowpass:
        return v2;
    case FilterType::Highpass:
        return in - k * v1 - v2;
    case FilterType::Bandpass:
        return k * v1; // unity gain at the centre
    case FilterType::None:
        break;
    }
    return in;
}

} // namespace platform
