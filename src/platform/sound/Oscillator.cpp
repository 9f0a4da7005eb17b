#include "platform/sound/Oscillator.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {

NoiseSource::NoiseSource(std::uint32_t seed) : state(seed != 0 ? seed : 0x9E3779B9u) {}

float NoiseSource::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

namespace {

// Smooths the jump of a wave that steps from -1 to 1 at phase 0; t is the phase, dt the step.
float PolyBlep(float t, float dt) {
    if (dt <= 0) {
        return 0;
    }
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0;
}

constexpr std::size_t kSineSize = 2048;

// One cycle of a sine, read with linear interpolation: far cheaper than std::sin per sample and
// within a millionth of it.
const std::array<float, kSineSize + 1>& SineTable() {
    static const std::array<float, kSineSize + 1> table = [] {
        std::array<float, kSineSize + 1> t{};
        for (std::size_t i = 0; i <= kSineSize; ++i) {
            t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / kSineSize));
        }
        return t;
    }();
    return table;
}

// A pop of crackle dies away in about two milliseconds at 44.1 kHz.
constexpr float kPopDecay = 0.988f;

} // namespace

Oscillator::Oscillator(Wave w, float d, std::uint32_t seed)
    : wave(w), duty(std::clamp(d, 0.01f, 0.99f)), noise(seed), sine(SineTable().data()) {}

float Oscillator::Tick(float step) {
    step = std::max(step, 0.0f);
    const float p = phase;
    float out = 0;
    switch (wave) {
    case Wave::Sine: {
        const float pos = p * static_cast<float>(kSineSize);
        const auto index = std::min(static_cast<std::size_t>(pos), kSineSize - 1);
        const float frac = pos - static_cast<float>(index);
        out = sine[index] + (sine[index + 1] - sine[index]) * frac;
        break;
    }
    case Wave::Triangle:
        out = 4.0f * std::abs(p - 0.5f) - 1.0f;
        break;
    case Wave::Saw:
        out = 2.0f * p - 1.0f - PolyBlep(p, std::min(step, 0.5f));
        break;
    case Wave::Square: {
        const float dt = std::min(step, 0.5f);
        float falling = p - duty;
        if (falling < 0) {
            falling += 1.0f;
        }
        out = (p < duty ? 1.0f : -1.0f) + PolyBlep(p, dt) - PolyBlep(falling, dt);
        // A narrow pulse has a DC offset; take it away so level changes do not thump.
        out -= 2.0f * duty - 1.0f;
        break;
    }
    case Wave::Noise:
        return Noise(step);
    case Wave::Crackle:
        return Crackle(step);
    }
    phase += step;
    if (phase >= 1.0f) {
        phase -= std::floor(phase);
    }
    return out;
}

float Oscillator::Noise(float step) {
    // Sample and hold: a new value each time the phase wraps, so a lower rate sounds darker.
    phase += step;
    if (phase >= 1.0f || step >= 1.0f) {
        phase -= std::floor(phase);
        held = noise.Next();
    }
    return held;
}

float Oscillator::Crackle(float step) {
    // Random pops, `step` of them per sample on average, each a short burst of decaying noise.
    const float chance = (noise.Next() + 1.0f) * 0.5f;
    if (chance < step) {
        popLevel = 0.4f + 0.6f * (noise.Next() + 1.0f) * 0.5f;
    }
    popLevel *= kPopDecay;
    return popLevel * noise.Next();
}

} // namespace platform
