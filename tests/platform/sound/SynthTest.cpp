/*
 * Checks the synthesizer by describing short sounds, rendering them and measuring the samples.
 * Tone and Def build the description, Render turns it into PCM, and Channel extracts one side as
 * floats for the measuring helpers. Pitch is judged by counting zero crossings, which come at
 * about twice the frequency per second, and loudness by peaks.
 */
#include "platform/sound/Synth.hpp"

#include "SignalMeasures.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace sound_test;

constexpr int kRate = 44100;

// A plain voice at constant pitch, since both ends of its frequency ramp are equal. Tests that
// need something else overwrite single fields afterwards.
Voice Tone(Wave wave, float hz, float seconds) {
    Voice v;
    v.wave = wave;
    v.frequency = {hz, hz};
    v.duration = seconds;
    v.volume = 0.5f;
    v.envelope = {0.005f, 0.02f, 0.8f, 0.02f, 1.0f};
    return v;
}

SoundDef Def(std::vector<Voice> voices) {
    SoundDef def;
    def.voices = std::move(voices);
    return def;
}

// Rounds instead of cutting off, so a product just under a whole number does not lose a frame.
std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kRate));
}

TEST(Synth, SameDefGivesTheSameBytes) {
    Voice noise = Tone(Wave::Noise, 8000, 0.2f);
    noise.seed = 77;
    Voice crackle = Tone(Wave::Crackle, 300, 0.2f);
    crackle.delay = 0.05f;
    Voice saw = Tone(Wave::Saw, 220, 0.3f);
    saw.filter = {FilterType::Lowpass, {3000, 300}, 0.4f};
    saw.vibrato = {6, 0.5f, 0.05f};
    // Noise, crackle, a moving filter and vibrato all keep running state during a render. That
    // state must start afresh each time, or the second render would differ.
    const SoundDef def = Def({noise, crackle, saw});
    const PcmBuffer a = Render(def, kRate);
    const PcmBuffer b = Render(def, kRate);
    // Two empty buffers would also compare equal.
    ASSERT_FALSE(a.samples.empty());
    EXPECT_EQ(a.samples, b.samples);
}

TEST(Synth, NoiseSeedChangesTheNoise) {
    Voice one = Tone(Wave::Noise, 44100, 0.1f);
    Voice two = one;
    two.seed = one.seed + 1;
    EXPECT_NE(Render(Def({one}), kRate).samples, Render(Def({two}), kRate).samples);
}

TEST(Synth, LengthIsDurationTimesRate) {
    struct Case {
        float duration;
        float layerDelay;
        Echo echo;
        int rate;
        double expectedSeconds;
    };
    // Length is the latest end of a voice, delay included, plus repeats times echo time: 0.25 +
    // 0.1 = 0.35, and 0.2 + 3 * 0.1 = 0.5. The last row is 542.43 frames, rounded to 542.
    const Case cases[] = {
        {0.15f, 0, {}, 44100, 0.15},
        {0.15f, 0, {}, 22050, 0.15},
        {0.1f, 0.25f, {}, 48000, 0.35},         // a delayed layer ends last
        {0.2f, 0, {0.1f, 0.5f, 3}, 44100, 0.5}, // each repeat adds its time
        {0.0123f, 0, {}, 44100, 0.0123},
    };
    for (const Case& c : cases) {
        Voice base = Tone(Wave::Square, 440, c.duration);
        Voice layer = base;
        layer.delay = c.layerDelay;
        SoundDef def = Def({base, layer});
        def.echo = c.echo;
        EXPECT_NEAR(Duration(def), c.expectedSeconds, 1e-6);
        const PcmBuffer pcm = Render(def, c.rate);
        EXPECT_EQ(pcm.sampleRate, c.rate);
        EXPECT_EQ(pcm.Frames(), static_cast<std::size_t>(std::llround(c.expectedSeconds * c.rate)))
            << "duration " << c.duration << " at " << c.rate;
        EXPECT_FALSE(pcm.loops);
    }
}

TEST(Synth, EveryWaveStartsAndEndsInSilence) {
    for (const Wave wave :
         {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw, Wave::Noise, Wave::Crackle}) {
        // Zero attack and release: the renderer still keeps the edges from clicking.
        Voice v = Tone(wave, 500, 0.1f);
        v.volume = 1.0f;
        v.envelope = {0, 0, 1, 0, 1};
        SoundDef def = Def({v});
        // Scaling to a peak of about 0.71 makes the limits below mean the same for each wave,
        // whatever its natural loudness.
        def.peakDb = -3.0f;
        for (int channel = 0; channel < 2; ++channel) {
            const std::vector<float> x = Channel(Render(def, kRate), channel);
            ASSERT_GT(x.size(), 100u);
            EXPECT_LT(std::abs(x.front()), 0.01f) << static_cast<int>(wave);
            EXPECT_LT(std::abs(x.back()), 0.01f) << static_cast<int>(wave);
            // The first and last half millisecond stay far below full level.
            EXPECT_LT(Peak(x, 0, 22), 0.4f) << static_cast<int>(wave);
            EXPECT_LT(Peak(x, x.size() - 22, x.size()), 0.4f) << static_cast<int>(wave);
        }
    }
}

TEST(Synth, EnvelopeSqueezedIntoAShortDurationStillReachesSilence) {
    Voice v = Tone(Wave::Square, 300, 0.05f);
    // The timed stages add up to 0.6 s against a voice of 0.05 s.
    v.envelope = {0.1f, 0.3f, 0.5f, 0.2f, 1.0f}; // longer than the voice itself
    const std::vector<float> x = Channel(Render(Def({v}), kRate));
    EXPECT_LT(std::abs(x.front()), 0.01f);
    EXPECT_LT(std::abs(x.back()), 0.01f);
    // Complete silence would pass both edge checks, so some sound is required too.
    EXPECT_GT(Peak(x), 0.1f);
}

TEST(Synth, ConstantPitchIsRight) {
    const std::vector<float> x = Channel(Render(Def({Tone(Wave::Sine, 440, 1.0f)}), kRate));
    // Skip the edges; 0.5 s of 440 Hz crosses zero 440 times.
    EXPECT_NEAR(ZeroCrossings(x, Frames(0.25), Frames(0.75)), 440, 3);
}

TEST(Synth, FrequencySweepMovesTheWayItIsWritten) {
    for (const Sweep sweep : {Sweep::Exponential, Sweep::Linear}) {
        for (const bool rising : {true, false}) {
            // The zero pitch is a placeholder; the ramp on the next line replaces it.
            Voice v = Tone(Wave::Triangle, 0, 0.4f);
            v.frequency = rising ? Ramp{200, 3000, 0, sweep} : Ramp{3000, 200, 0, sweep};
            v.envelope = {0.005f, 0, 1, 0.005f, 1};
            const std::vector<float> x = Channel(Render(Def({v}), kRate));
            // Starting values that the first window is sure to beat in the direction being tested.
            int last = rising ? 0 : 1 << 30;
            // Four windows of 0.1 s cover the whole 0.4 s voice, so the pitch must keep moving
            // right to the end.
            for (int w = 0; w < 4; ++w) {
                const int crossings = ZeroCrossings(x, Frames(0.1 * w), Frames(0.1 * (w + 1)));
                if (rising) {
                    EXPECT_GT(crossings, last) << "window " << w;
                } else {
                    EXPECT_LT(crossings, last) << "window " << w;
                }
                last = crossings;
            }
        }
    }
}

TEST(Synth, ExponentialSweepPassesTheGeometricMeanHalfway) {
    Voice v = Tone(Wave::Sine, 0, 1.0f);
    // With zero as the third value the sweep spans the whole voice, which puts its midpoint at 0.5
    // s.
    v.frequency = {200, 800, 0, Sweep::Exponential};
    const std::vector<float> x = Channel(Render(Def({v}), kRate));
    // Around the middle the pitch is sqrt(200·800) = 400 Hz (a linear sweep would be at 500).
    EXPECT_NEAR(ZeroCrossings(x, Frames(0.45), Frames(0.55)), 80, 4);
}

TEST(Synth, ArpeggioAndDetuneShiftThePitch) {
    Voice arp = Tone(Wave::Sine, 300, 0.4f);
    // Steps of 0.2 s: first 300 Hz, then 12 semitones up at 600 Hz. In 0.1 s that makes 60 and
    // then 120 crossings. Both windows keep clear of the change at 0.2 s.
    arp.arpeggio = {{0, 12}, 0.2f, false};
    const std::vector<float> a = Channel(Render(Def({arp}), kRate));
    EXPECT_NEAR(ZeroCrossings(a, Frames(0.05), Frames(0.15)), 60, 3);
    EXPECT_NEAR(ZeroCrossings(a, Frames(0.25), Frames(0.35)), 120, 3);

    Voice up = Tone(Wave::Sine, 300, 0.4f);
    // 1200 cents are one octave, so 300 Hz becomes 600 Hz and crosses 240 times in 0.2 s.
    up.detune = 1200;
    const std::vector<float> d = Channel(Render(Def({up}), kRate));
    EXPECT_NEAR(ZeroCrossings(d, Frames(0.1), Frames(0.3)), 240, 3);
}

TEST(Synth, NoiseIsNotPeriodicAndAToneIs) {
    const std::vector<float> tone = Channel(Render(Def({Tone(Wave::Square, 441, 0.3f)}), kRate));
    const std::vector<float> noise = Channel(Render(Def({Tone(Wave::Noise, 44100, 0.3f)}), kRate));
    const std::size_t from = Frames(0.1);
    // The tone repeats every 44100 / 441 = 100 frames, which lies inside the lags searched. A
    // range without a whole period would score it too low.
    EXPECT_GT(Periodicity(tone, from, 2048, 20, 400), 0.9f);
    EXPECT_LT(Periodicity(noise, from, 2048, 20, 400), 0.3f);
    // Noise also crosses zero far more often than a 441 Hz tone.
    EXPECT_GT(ZeroCrossings(noise, from, from + 4410), 10 * ZeroCrossings(tone, from, from + 4410));
}

TEST(Synth, FiltersShapeNoiseTheRightWay) {
    // Renders the same noise with just the filter type changed, so the counts can be compared
    // directly. Fewer crossings mean that less high-frequency content is left.
    auto crossings = [](FilterType type) {
        Voice v = Tone(Wave::Noise, 44100, 0.3f);
        v.filter = {type, {1000, 1000}, 0.0f};
        const std::vector<float> x = Channel(Render(Def({v}), kRate));
        return ZeroCrossings(x, Frames(0.05), Frames(0.25));
    };
    const int plain = crossings(FilterType::None);
    EXPECT_LT(crossings(FilterType::Lowpass), plain / 3);
    EXPECT_GT(crossings(FilterType::Highpass), crossings(FilterType::Lowpass) * 3);
    // A band around 1000 Hz loses both the lows and the highs, so its count falls between the
    // other two.
    const int band = crossings(FilterType::Bandpass);
    EXPECT_GT(band, crossings(FilterType::Lowpass));
    EXPECT_LT(band, crossings(FilterType::Highpass));
}

TEST(Synth, PanSendsAVoiceToOneSide) {
    Voice v = Tone(Wave::Sine, 440, 0.2f);
    v.pan = -1;
    const PcmBuffer pcm = Render(Def({v}), kRate);
    EXPECT_GT(Peak(Channel(pcm, 0)), 0.3f);
    // Exactly zero: full pan leaves nothing on the far side, not merely a faint signal.
    EXPECT_EQ(Peak(Channel(pcm, 1)), 0.0f);
}

TEST(Synth, PeakSetsTheLoudestSample) {
    for (const float peakDb : {-3.0f, -9.0f, 0.0f}) {
        // Two voices, so the level has to be set on the finished mix and not on each voice.
        SoundDef def = Def({Tone(Wave::Saw, 200, 0.2f), Tone(Wave::Square, 300, 0.2f)});
        def.peakDb = peakDb;
        const PcmBuffer pcm = Render(def, kRate);
        int peak = 0;
        for (const std::int16_t s : pcm.samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        // -9 dB is 0.3548 of full scale, a peak of about 11626. The margin of 1.5 leaves room for
        // rounding to whole samples.
        EXPECT_NEAR(peak, std::pow(10.0, peakDb / 20.0) * 32767, 1.5) << peakDb;
    }
}

TEST(Synth, EchoRepeatsQuieterEachTime) {
    // At 20 ms the blip is much shorter than the 0.1 s echo time, so the repeats do not overlap
    // and can be measured one by one.
    Voice blip = Tone(Wave::Sine, 1000, 0.02f);
    blip.envelope = {0.002f, 0, 1, 0.002f, 1};
    SoundDef def = Def({blip});
    def.echo = {0.1f, 0.5f, 2};
    const std::vector<float> x = Channel(Render(def, kRate));
    const float dry = Peak(x, 0, Frames(0.02));
    // Each repeat halves the one before: 0.5 of the dry peak at 0.1 s, 0.25 at 0.2 s.
    EXPECT_NEAR(Peak(x, Frames(0.1), Frames(0.12)), 0.5f * dry, 0.01f);
    EXPECT_NEAR(Peak(x, Frames(0.2), Frames(0.22)), 0.25f * dry, 0.01f);
    EXPECT_EQ(Peak(x, Frames(0.03), Frames(0.09)), 0.0f);
}

TEST(Synth, RateOutsideTheWorkingRangeIsClamped) {
    // The buffer reports the rate really used, not the one asked for, so callers must play it at
    // sampleRate.
    EXPECT_EQ(Render(Def({Tone(Wave::Sine, 440, 0.1f)}), 100).sampleRate, 8000);
    EXPECT_EQ(Render(Def({Tone(Wave::Sine, 440, 0.1f)}), 1000000).sampleRate, 192000);
    // A sound without voices is valid and renders to an empty buffer.
    EXPECT_TRUE(Render(SoundDef{}, kRate).samples.empty());
}

} // namespace
