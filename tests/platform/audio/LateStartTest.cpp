#include "platform/audio/LateStart.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Frame i holds i on the left and -i on the right, so every frame is recognisable.
std::shared_ptr<const PcmBuffer> Ramp(int frames, int rate = 100) {
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->sampleRate = rate;
    for (int i = 0; i < frames; ++i) {
        pcm->samples.push_back(static_cast<std::int16_t>(i));
        pcm->samples.push_back(static_cast<std::int16_t>(-i));
    }
    return pcm;
}

} // namespace

TEST(LateStart, StartsFromWhereTheVoiceWouldHaveGotTo) {
    const auto pcm = Ramp(10); // 0.1 s at 100 Hz
    struct Case {
        double seconds;
        bool loop;
        std::vector<int> frames; // empty: over
    };
    const Case cases[] = {
        {0.03, false, {3, 4, 5, 6, 7, 8, 9}},
        {0.03, true, {3, 4, 5, 6, 7, 8, 9, 0, 1, 2}},
        {0.13, true, {3, 4, 5, 6, 7, 8, 9, 0, 1, 2}}, // a loop wraps round its cycle
        {0.094, false, {9}},                          // the nearest frame
        {0.1, false, {}},                             // a one-shot already over
        {0.5, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.seconds << (c.loop ? " looping" : " once"));
        const auto late = StartedLate(pcm, c.seconds, c.loop);
        if (c.frames.empty()) {
            EXPECT_EQ(late, nullptr);
            continue;
        }
        ASSERT_NE(late, nullptr);
        ASSERT_EQ(late->Frames(), c.frames.size());
        EXPECT_EQ(late->sampleRate, pcm->sampleRate);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            EXPECT_EQ(late->Left(i), c.frames[i]) << i;
            EXPECT_EQ(late->Right(i), -c.frames[i]) << i;
        }
    }
}

TEST(LateStart, NoOffsetPlaysTheBufferItselfAndNoBufferPlaysNothing) {
    const auto pcm = Ramp(10);
    for (double seconds : {0.0, -1.0, std::nan("")}) {
        EXPECT_EQ(StartedLate(pcm, seconds, false), pcm) << seconds;
    }
    EXPECT_EQ(StartedLate(pcm, 0.1, true), pcm) << "a whole cycle later is the start again";
    EXPECT_EQ(StartedLate(nullptr, 0.5, true), nullptr);
    EXPECT_EQ(StartedLate(std::make_shared<const PcmBuffer>(), 0.0, true), nullptr);
}
