#pragma once
// A synthesised sound effect: voices mixed together, then an optional echo and level normalisation.
#include "platform/sound/Voice.hpp"

#include <optional>
#include <vector>

namespace platform {

// Repeats of the mixed signal, each `time` seconds after the last and `feedback` times as loud.
struct Echo {
    float time = 0;
    float feedback = 0;
    int repeats = 0;

    bool Active() const { return time > 0 && feedback > 0 && repeats > 0; }
    float Tail() const { return Active() ? time * static_cast<float>(repeats) : 0.0f; }
};

struct SoundDef {
    std::vector<Voice> voices;
    Echo echo;
    // When set, the render is scaled so its loudest sample sits at this level (dBFS).
    std::optional<float> peakDb;
};

} // namespace platform
