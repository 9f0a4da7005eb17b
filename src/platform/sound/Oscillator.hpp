#pragma once
// Sample generators for the synthesiser's waves. Square and saw are band-limited (PolyBLEP) so
// high notes do not alias into a harsh buzz.
#include "platform/sound/Voice.hpp"

#include <cstdint>

namespace platform {

// A small seeded generator (xorshift32) so noise is the same on every run and platform.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed);
    // Uniform in [-1, 1].
    float Next();

private:
    std::uint32_t state;
};

class Oscillator {
public:
    Oscillator(Wave wave, float duty, std::uint32_t seed);

    // One sample at the current phase, then advances by step (frequency / sample rate).
    float Tick(float step);

private:
    float Noise(float step);
    float Crackle(float step);

    Wave wave;
    float duty;
    NoiseSource noise;
    const float* sine; // the shared sine table
    float phase = 0;
    float held = 0;
    float popLevel = 0;
};

} // namespace platform
