#pragma once
// A zero-delay-feedback state-variable filter: stays stable while its cutoff sweeps.
#include "platform/sound/Voice.hpp"

namespace platform {

class StateVariableFilter {
public:
    StateVariableFilter(FilterType type, float resonance);

    // Sets the cutoff for the following samples; kept below the Nyquist limit.
    void SetCutoff(float hz, int sampleRate);
    float Process(float in);

private:
    FilterType type;
    float k;
    float a1 = 0, a2 = 0, a3 = 0;
    float ic1 = 0, ic2 = 0;
    float lastCutoff = -1;
};

} // namespace platform
