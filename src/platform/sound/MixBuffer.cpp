/*
 * Handles the sample arithmetic between mixed voices and finished PCM: lengths in frames, summing,
 * echo, loop folding and the 16-bit conversion. Samples stay unclipped floats until ToPcm, so sums
 * may pass 1 on the way and still be scaled down at the end.
 */
#include "platform/sound/MixBuffer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

std::size_t FramesFor(double seconds, int sampleRate) {
    // Written as a negation so that NaN is caught along with zero and negative lengths.
    if (!(seconds > 0) || sampleRate <= 0) {
        return 0;
    }
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

int ClampSampleRate(int sampleRate) {
    return std::clamp(sampleRate, 8000, 192000);
}

void MixBuffer::AddScaled(const MixBuffer& other, float gain) {
    // The shorter buffer sets the length; frames of other past the end of this one are dropped.
    const std::size_t n = std::min(data.size(), other.data.size());
    for (std::size_t i = 0; i < n; ++i) {
        data[i] += other.data[i] * gain;
    }
}

float MixBuffer::Peak() const {
    float peak = 0;
    for (const float s : data) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

void ApplyEcho(MixBuffer& mix, const Echo& echo, int sampleRate) {
    if (!echo.Active()) {
        return;
    }
    const std::size_t gap = FramesFor(echo.time, sampleRate);
    if (gap == 0) {
        return;
    }
    // Walking backwards, every earlier sample read is still the dry signal.
    const std::size_t frames = mix.Frames();
    for (std::size_t i = frames; i-- > 0;) {
        float gain = 1.0f;
        // Each repeat is one gap further back and one factor of feedback quieter: with feedback
        // 0.5 the gains are 0.5, 0.25, 0.125. Once a repeat reaches before the start, so would all
        // later ones, hence the break.
        for (int k = 1; k <= echo.repeats; ++k) {
            const std::size_t back = gap * static_cast<std::size_t>(k);
            if (back > i) {
                break;
            }
            gain *= echo.feedback;
            mix.data[i * 2] += gain * mix.data[(i - back) * 2];
            mix.data[i * 2 + 1] += gain * mix.data[(i - back) * 2 + 1];
        }
    }
}

void FoldLoop(MixBuffer& mix, std::size_t loopFrames) {
    if (loopFrames == 0) {
        mix.data.clear();
        return;
    }
    for (std::size_t i = loopFrames; i < mix.Frames(); ++i) {
        // With a loop of 4 frames, frame 9 lands on frame 1.
        const std::size_t to = i % loopFrames;
        mix.data[to * 2] += mix.data[i * 2];
        mix.data[to * 2 + 1] += mix.data[i * 2 + 1];
    }
    mix.data.resize(std::min(mix.data.size(), loopFrames * 2));
    // A mix shorter than the loop is filled up with silence.
    mix.data.resize(loopFrames * 2, 0.0f);
}

PcmBuffer ToPcm(const MixBuffer& mix, std::optional<float> peakDb, int sampleRate, bool loops) {
    float scale = 1.0f;
    if (peakDb) {
        const float peak = mix.Peak();
        // A silent mix keeps its scale of 1, which avoids dividing by zero. Otherwise a wanted
        // peak of -20 dB is 0.1, and a measured peak of 0.5 gives a scale of 0.2.
        if (peak > 0) {
            scale = std::pow(10.0f, *peakDb / 20.0f) / peak;
        }
    }
    PcmBuffer pcm;
    pcm.sampleRate = sampleRate;
    pcm.loops = loops;
    pcm.samples.resize(mix.data.size());
    for (std::size_t i = 0; i < mix.data.size(); ++i) {
        // Clipping comes before the conversion because a larger value would not fit 16 bits: 1.5
        // would give about 49150.
        const float s = std::clamp(mix.data[i] * scale, -1.0f, 1.0f);
        pcm.samples[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return pcm;
}

} // namespace platform
