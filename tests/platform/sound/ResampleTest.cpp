/*
 * Checks that resampling changes a clip's length and pitch together while keeping its sample rate
 * and loop flag. Clips come from the synth or are built by hand, and the results are judged by
 * frame counts, zero crossings and step sizes.
 */
#include "platform/sound/Resample.hpp"

#include "SignalMeasures.hpp"
#include "platform/sound/Synth.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace sound_test;

PcmBuffer SineClip(float hz, float seconds) {
    Voice v;
    v.wave = Wave::Sine;
    // Equal ends hold the pitch constant.
    v.frequency = {hz, hz};
    v.duration = seconds;
    v.volume = 0.5f;
    SoundDef def;
    def.voices = {v};
    return Render(def, 44100);
}

TEST(Resample, LengthFollowsThePitch) {
    const PcmBuffer clip = SineClip(440, 0.5f); // 22050 frames
    struct Case {
        float pitch;
        std::size_t frames;
    };
    // Frames are 22050 / pitch, rounded: 1.1 gives 20045.45, so 20045. Pitch is held to 1/8
    // through 8, so 100 gives 2756 and 0.01 gives 176400.
    const Case cases[] = {{2.0f, 11025}, {0.5f, 44100},  {1.5f, 14700},
                          {1.1f, 20045}, {100.0f, 2756}, {0.01f, 176400}};
    for (const Case& c : cases) {
        const PcmBuffer out = Resample(clip, c.pitch);
        EXPECT_EQ(out.Frames(), c.frames) << c.pitch;
        EXPECT_EQ(out.sampleRate, clip.sampleRate);
    }
}

TEST(Resample, PitchOneAndNonsenseLeaveTheClipAlone) {
    const PcmBuffer clip = SineClip(440, 0.2f);
    // Values that cannot serve as a playback speed return the samples unchanged.
    for (const float pitch : {1.0f, 0.0f, -2.0f, std::nanf(""), INFINITY}) {
        EXPECT_EQ(Resample(clip, pitch).samples, clip.samples) << pitch;
    }
}

TEST(Resample, RaisesThePitch) {
    const PcmBuffer clip = SineClip(300, 1.0f);
    const std::vector<float> up = Channel(Resample(clip, 1.5f));
    // 0.2 s of the 450 Hz result.
    EXPECT_NEAR(ZeroCrossings(up, 4410, 4410 + 8820), 180, 3);
}

TEST(Resample, LoopsStaySeamless) {
    PcmBuffer loop;
    loop.loops = true;
    loop.sampleRate = 44100;
    // Exactly 100 cycles of a sine in 44100 frames.
    for (int i = 0; i < 44100; ++i) {
        const auto s = static_cast<std::int16_t>(std::lround(10000 * std::sin(2 * M_PI * 100 * i / 44100.0)));
        // Pushed twice, once for each interleaved stereo channel.
        loop.samples.push_back(s);
        loop.samples.push_back(s);
    }
    const PcmBuffer out = Resample(loop, 1.3f);
    EXPECT_TRUE(out.loops);
    const std::vector<float> x = Channel(out);
    // The last two frames followed by the first two put the wrap-around step in the middle, where
    // a click would show.
    std::vector<float> seam = {x[x.size() - 2], x.back(), x[0], x[1]};
    EXPECT_LE(LargestStep(seam), LargestStep(x) + 1e-6f);
    // Still the same 100 whole cycles, squeezed into fewer frames: 199 crossings inside the clip.
    EXPECT_EQ(out.Frames(), 33923u);
    EXPECT_NEAR(ZeroCrossings(x, 0, x.size()), 199, 1);
}

} // namespace
