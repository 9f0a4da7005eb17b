/*
 * Checks the WAV encoder by reading header fields and samples back from the bytes at their fixed
 * offsets.
 */
#include "platform/sound/PcmBuffer.hpp"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace platform;

// Joins little-endian bytes from the highest down: 258 is stored as 2, 1 and read as (1 << 8) | 2.
// The range must lie inside b, and bytes may be at most 4.
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    }
    return v;
}

TEST(PcmBuffer, WavFileHoldsTheSamplesAsStereo16Bit) {
    PcmBuffer pcm;
    pcm.sampleRate = 22050;
    pcm.samples = {0, 1, -1, 32767, -32768, 258};
    EXPECT_EQ(pcm.Frames(), 3u);
    EXPECT_DOUBLE_EQ(pcm.Seconds(), 3.0 / 22050);
    const std::vector<std::uint8_t> wav = EncodeWav(pcm);
    ASSERT_EQ(wav.size(), 44u + 12u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The RIFF size leaves out its own first 8 bytes: 56 - 8 = 48.
    EXPECT_EQ(Le(wav, 4, 4), 36u + 12u);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Le(wav, 20, 2), 1u);     // integer PCM
    EXPECT_EQ(Le(wav, 22, 2), 2u);     // channels
    EXPECT_EQ(Le(wav, 24, 4), 22050u); // frames per second
    EXPECT_EQ(Le(wav, 28, 4), 88200u); // bytes per second
    EXPECT_EQ(Le(wav, 32, 2), 4u);     // bytes per frame
    EXPECT_EQ(Le(wav, 34, 2), 16u);    // bits
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(Le(wav, 40, 4), 12u);
    EXPECT_EQ(Le(wav, 44 + 6, 2), 32767u);
    // Le does not extend the sign, so -32768 reads as 0x8000.
    EXPECT_EQ(Le(wav, 44 + 8, 2), 0x8000u);
    EXPECT_EQ(Le(wav, 44 + 10, 2), 258u);
}

} // namespace
