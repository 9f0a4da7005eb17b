#pragma once
// The float stereo working buffer voices are mixed into before the final 16-bit conversion.
#include "platform/sound/PcmBuffer.hpp"
#include "platform/sound/SoundDef.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace platform {

// Frames for a length in seconds at a rate (rounded to the nearest frame).
std::size_t FramesFor(double seconds, int sampleRate);

// The synthesiser works between these rates; others are clamped into it.
int ClampSampleRate(int sampleRate);

struct MixBuffer {
    std::vector<float> data; // interleaved left, right

    explicit MixBuffer(std::size_t frames = 0) : data(frames * 2, 0.0f) {}
    std::size_t Frames() const { return data.size() / 2; }
    void Add(std::size_t frame, float left, float right) {
        data[frame * 2] += left;
        data[frame * 2 + 1] += right;
    }
    void AddScaled(const MixBuffer& other, float gain);
    float Peak() const;
};

// Adds the echo's repeats in place; the buffer must already hold room for the tail.
void ApplyEcho(MixBuffer& mix, const Echo& echo, int sampleRate);

// Folds everything past loopFrames back onto the start, as a repeating loop would hear it,
// and cuts the buffer to loopFrames.
void FoldLoop(MixBuffer& mix, std::size_t loopFrames);

// Scales to the wanted peak (dBFS) when one is given, then converts with clipping.
PcmBuffer ToPcm(const MixBuffer& mix, std::optional<float> peakDb, int sampleRate, bool loops);

} // namespace platform
