/*
 * Changes a buffer's pitch by reading it at a different speed, interpolating between source
 * frames. One-shots are read as silent beyond their ends, loops as wrapping round.
 */
#include "platform/sound/Resample.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// Four-point Hermite interpolation between b and c.
float Hermite(float a, float b, float c, float d, float t) {
    // The curve passes through b at t = 0 and c at t = 1, with a and d shaping only the slopes.
    const float c1 = 0.5f * (c - a);
    const float c2 = a - 2.5f * b + 2.0f * c - 0.5f * d;
    const float c3 = 0.5f * (d - a) + 1.5f * (b - c);
    return ((c3 * t + c2) * t + c1) * t + b;
}

} // namespace

PcmBuffer Resample(const PcmBuffer& pcm, float pitch) {
    // Written as !(pitch > 0) so that NaN is caught too.
    if (!(pitch > 0) || !std::isfinite(pitch) || pcm.Frames() == 0) {
        return pcm;
    }
    pitch = std::clamp(pitch, 0.125f, 8.0f);
    const auto inFrames = static_cast<std::int64_t>(pcm.Frames());
    // Five frames at pitch 2 give 2.5, rounded to 3. A loop then steps by 5/3 rather than 2.
    const auto outFrames = std::max<std::int64_t>(1, std::llround(static_cast<double>(inFrames) / pitch));
    // A loop must cover exactly its whole source so its end meets its start again.
    const double step = pcm.loops ? static_cast<double>(inFrames) / static_cast<double>(outFrames) : pitch;

    auto at = [&](std::int64_t frame, int channel) -> float {
        if (pcm.loops) {
            // The remainder of a negative number is negative in C++, so inFrames is added: frame
            // -1 becomes the last one.
            frame = ((frame % inFrames) + inFrames) % inFrames;
        } else if (frame < 0 || frame >= inFrames) {
            return 0.0f;
        }
        return pcm.samples[static_cast<std::size_t>(frame) * PcmBuffer::kChannels +
                           static_cast<std::size_t>(channel)];
    };

    PcmBuffer out;
    out.sampleRate = pcm.sampleRate;
    out.loops = pcm.loops;
    out.samples.resize(static_cast<std::size_t>(outFrames) * PcmBuffer::kChannels);
    for (std::int64_t i = 0; i < outFrames; ++i) {
        const double pos = static_cast<double>(i) * step;
        const auto base = static_cast<std::int64_t>(std::floor(pos));
        const auto t = static_cast<float>(pos - static_cast<double>(base));
        for (int ch = 0; ch < PcmBuffer::kChannels; ++ch) {
            const float v = Hermite(at(base - 1, ch), at(base, ch), at(base + 1, ch), at(base + 2, ch), t);
            // Interpolation can overshoot its input, so clamp before narrowing to 16 bits.
            out.samples[static_cast<std::size_t>(i) * PcmBuffer::kChannels + static_cast<std::size_t>(ch)] =
                static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0f, 32767.0f)));
        }
    }
    return out;
}

} // namespace platform
