/*
 * Works out the playing time of a PCM buffer and writes the buffer as a WAV file in memory, a
 * 44-byte header followed by the samples.
 */
#include "platform/sound/PcmBuffer.hpp"

#include <string_view>

namespace platform {

double PcmBuffer::Seconds() const {
    // A rate of zero or less gives 0 seconds instead of a division by zero.
    return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0;
}

namespace {

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (const char c : tag) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
}

// Lowest byte first, as RIFF requires whatever the machine's own byte order: 0x1234 in 2 bytes
// becomes 34 12.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
    }
}

} // namespace

std::vector<std::uint8_t> EncodeWav(const PcmBuffer& pcm) {
    const auto dataBytes = static_cast<std::uint32_t>(pcm.Bytes());
    const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
    constexpr std::uint32_t kBlockAlign = PcmBuffer::kChannels * sizeof(std::int16_t);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes, hence 36 rather than 44.
    PutLe(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // integer PCM
    PutLe(out, PcmBuffer::kChannels, 2);
    PutLe(out, rate, 4);
    // Bytes per second: at 44100 Hz and 4 bytes a frame, 176400.
    PutLe(out, rate * kBlockAlign, 4);
    PutLe(out, kBlockAlign, 2);
    PutLe(out, 16, 2);
    PutTag(out, "data");
    PutLe(out, dataBytes, 4);
    for (const std::int16_t s : pcm.samples) {
        PutLe(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

} // namespace platform
