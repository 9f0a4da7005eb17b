#pragma once
// Rendered sound: interleaved stereo signed 16-bit samples, the format the audio device is opened in.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct PcmBuffer {
    static constexpr int kChannels = 2;

    int sampleRate = 44100;
    // Left, right, left, right, ...
    std::vector<std::int16_t> samples;
    // A looping clip's last frame runs straight into its first.
    bool loops = false;

    std::size_t Frames() const { return samples.size() / kChannels; }
    double Seconds() const;
    std::size_t Bytes() const { return samples.size() * sizeof(std::int16_t); }
    std::int16_t Left(std::size_t frame) const { return samples[frame * kChannels]; }
    std::int16_t Right(std::size_t frame) const { return samples[frame * kChannels + 1]; }
};

// A RIFF/WAVE file of the buffer (PCM, 16 bit, stereo), for tools and for listening to renders.
std::vector<std::uint8_t> EncodeWav(const PcmBuffer& pcm);

} // namespace platform
