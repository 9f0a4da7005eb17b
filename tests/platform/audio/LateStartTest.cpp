#include "platform/audio/LateStart.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace platform;

namespace {

PcmBuffer Silence(int frames, int rate = 100) {
    PcmBuffer pcm;
    pcm.sampleRate = rate;
    pcm.samples.assign(static_cast<std::size_t>(frames) * PcmBuffer::kChannels, 0);
    return pcm;
}

} // namespace

TEST(LateStart, StartsFromWhereTheVoiceWouldHaveGotTo) {
    const PcmBuffer pcm = Silence(10); // 0.1 s at 100 Hz
    struct Case {
        double seconds;
        bool loop;
        std::optional<std::size_t> frame; // empty: over
    };
    const Case cases[] = {
        {0.03, false, 3},  {0.03, true, 3},         {0.13, true, 3}, // a loop wraps round its cycle
        {0.1, true, 0},                                              // a whole cycle later is the start again
        {0.094, false, 9},                                           // the nearest frame
        {0.1, false, {}},                                            // a one-shot already over
        {0.5, false, {}},  {0.0, false, 0},                          // no offset
        {-1.0, false, 0},  {std::nan(""), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.seconds << (c.loop ? " looping" : " once"));
        EXPECT_EQ(LateStartFrame(pcm, c.seconds, c.loop), c.frame);
    }
}

TEST(LateStart, AnEmptyBufferPlaysNothing) {
    EXPECT_EQ(LateStartFrame(PcmBuffer{}, 0.0, true), std::nullopt);
    EXPECT_EQ(LateStartFrame(PcmBuffer{}, 0.5, false), std::nullopt);
}
