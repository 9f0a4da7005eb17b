#include "platform/sound/Sequencer.hpp"

#include "SignalMeasures.hpp"
#include "platform/sound/MixBuffer.hpp"
#include "platform/sound/NotePattern.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace sound_test;

constexpr int kRate = 44100;

Instrument Plain(Wave wave, float release = 0.01f) {
    Voice v;
    v.wave = wave;
    v.volume = 0.5f;
    v.envelope = {0.002f, 0.0f, 1.0f, release, 1.0f};
    Instrument ins;
    ins.voices = {v};
    return ins;
}

Track TrackOf(const Instrument& instrument, const char* pattern) {
    std::string error;
    const auto p = ParseNotePattern(pattern, error);
    EXPECT_TRUE(p) << error;
    Track t;
    t.instrument = instrument;
    t.notes = p->notes;
    t.steps = p->steps;
    return t;
}

MusicDef Piece(float bpm, std::vector<Track> tracks, bool loop) {
    MusicDef def;
    def.bpm = bpm;
    def.tracks = std::move(tracks);
    def.loop = loop;
    return def;
}

std::size_t FirstSound(const std::vector<float>& x, std::size_t from) {
    for (std::size_t i = from; i < x.size(); ++i) {
        if (x[i] != 0.0f) {
            return i;
        }
    }
    return x.size();
}

TEST(Sequencer, NotesStartOnTheirStep) {
    for (const float bpm : {120.0f, 97.0f, 173.0f}) {
        const MusicDef def =
            Piece(bpm, {TrackOf(Plain(Wave::Square), "C4 2, r 2, E4 1, r 3, G4 2, r 6")}, false);
        const double step = 60.0 / (bpm * 4);
        const std::vector<float> x = Channel(Render(def, kRate));
        std::size_t searchFrom = 0;
        struct Note {
            int step;
            int length;
        };
        for (const Note note : {Note{0, 2}, Note{4, 1}, Note{8, 2}}) {
            const auto expected = static_cast<std::size_t>(std::llround(note.step * step * kRate));
            EXPECT_EQ(StepFrame(def, note.step, kRate), expected);
            // Silence right up to the onset (the previous note has died away), sound right after it.
            const std::size_t first = FirstSound(x, searchFrom);
            EXPECT_GE(first, expected) << "bpm " << bpm << " step " << note.step;
            EXPECT_LE(first, expected + 2) << "bpm " << bpm << " step " << note.step;
            // Past this note's end and its 10 ms release.
            searchFrom = expected + static_cast<std::size_t>((note.length * step + 0.011) * kRate);
        }
    }
}

TEST(Sequencer, StepsPerBeatSetsTheGrid) {
    MusicDef def = Piece(60, {TrackOf(Plain(Wave::Square), "r 3, C4 1")}, true);
    def.stepsPerBeat = 2;
    EXPECT_DOUBLE_EQ(StepSeconds(def), 0.5);
    EXPECT_EQ(StepFrame(def, 3, kRate), static_cast<std::size_t>(1.5 * kRate));
    EXPECT_DOUBLE_EQ(Duration(def), 2.0);
}

TEST(Sequencer, DurationMatchesTheRenderWithoutRendering) {
    const Track long_release = TrackOf(Plain(Wave::Sine, 0.7f), "C4 4, r 4");
    for (const bool loop : {true, false}) {
        const MusicDef def = Piece(120, {long_release}, loop);
        // 8 steps of 0.125 s; played once, the release runs 0.7 s past the note's 0.5 s.
        EXPECT_NEAR(Duration(def), loop ? 1.0 : 1.2, 1e-6);
        const PcmBuffer pcm = Render(def, kRate);
        EXPECT_EQ(pcm.Frames(), static_cast<std::size_t>(std::llround(Duration(def) * kRate)));
        EXPECT_EQ(pcm.loops, loop);
    }
}

TEST(Sequencer, LoopWrapsTailsOntoTheStart) {
    // The last note's release and echo run well past the end of the loop.
    Track lead = TrackOf(Plain(Wave::Triangle, 0.6f), "r 4, A4 4, r 4, E5 4");
    lead.echo = {0.3f, 0.4f, 2};
    const MusicDef once = Piece(120, {lead}, false);
    const MusicDef looped = Piece(120, {lead}, true);
    const std::vector<float> a = Channel(Render(once, kRate));
    const std::vector<float> b = Channel(Render(looped, kRate));
    const std::size_t loopFrames = StepFrame(looped, 16, kRate);
    ASSERT_EQ(b.size(), loopFrames);
    ASSERT_GT(a.size(), loopFrames);

    // The looped cycle is the single play with everything past the end added back at the start.
    for (std::size_t i = 0; i < loopFrames; i += 97) {
        const float folded = a[i] + (i + loopFrames < a.size() ? a[i + loopFrames] : 0.0f);
        ASSERT_NEAR(b[i], folded, 2.0f / 32768) << "frame " << i;
    }
    // Before the first note the loop already hears the tail of the last one...
    EXPECT_GT(Rms(b, 0, StepFrame(looped, 4, kRate)), 0.01f);
    // ...and the seam is as smooth as any other pair of neighbours.
    std::vector<float> seam = {b[b.size() - 3], b[b.size() - 2], b.back(), b[0], b[1], b[2]};
    EXPECT_LE(LargestStep(seam), LargestStep(b) + 1e-6f);
    EXPECT_LT(std::abs(b.back() - b.front()), 0.05f);
}

TEST(Sequencer, TrackEchoSoundsAsTheEchoOfTheWholeDryTrack) {
    // Overlapping notes, a delayed second voice, a final note whose repeats run past the end, and
    // a dry track beside it: the echo must reach every note and every repeat, and only its track.
    Instrument pad = Plain(Wave::Triangle, 0.4f);
    Voice late = pad.voices[0];
    late.delay = 0.05f;
    late.wave = Wave::Sine;
    pad.voices.push_back(late);
    Track wet = TrackOf(pad, "A4 3, C5 1, E5 2, r 2, G4 4");
    wet.echo = {0.21f, 0.5f, 3};
    wet.volume = 0.3f; // well inside full scale: no clipping to tell the two apart
    Track dryTwin = wet;
    dryTwin.echo = {};
    Track bass = TrackOf(Plain(Wave::Square), "C3 4, r 4, G2 4");
    bass.volume = 0.3f;

    const std::vector<float> got = Channel(Render(Piece(140, {wet, bass}, false), kRate));
    const std::vector<float> dryPad = Channel(Render(Piece(140, {dryTwin}, false), kRate));
    const std::vector<float> dryBass = Channel(Render(Piece(140, {bass}, false), kRate));
    ASSERT_GT(got.size(), dryPad.size());

    MixBuffer echoed(got.size());
    for (std::size_t i = 0; i < dryPad.size(); ++i) {
        echoed.data[i * 2] = dryPad[i];
    }
    ApplyEcho(echoed, wet.echo, kRate);
    for (std::size_t i = 0; i < got.size(); ++i) {
        const float want = echoed.data[i * 2] + (i < dryBass.size() ? dryBass[i] : 0.0f);
        ASSERT_NEAR(got[i], want, 4.0f / 32768) << "frame " << i;
    }
    // The last repeat of the last note is there, past the end of the dry track.
    EXPECT_GT(Rms(got, dryPad.size(), got.size()), 1e-4f);
}

TEST(Sequencer, PitchedInstrumentsFollowTheNotesAndDrumsDoNot) {
    const MusicDef a4 = Piece(60, {TrackOf(Plain(Wave::Sine), "A4 4")}, false);
    const MusicDef a5 = Piece(60, {TrackOf(Plain(Wave::Sine), "A5 4")}, false);
    const std::vector<float> x4 = Channel(Render(a4, kRate));
    const std::vector<float> x5 = Channel(Render(a5, kRate));
    EXPECT_NEAR(ZeroCrossings(x4, kRate / 4, kRate * 3 / 4), 440, 3);
    EXPECT_NEAR(ZeroCrossings(x5, kRate / 4, kRate * 3 / 4), 880, 3);

    Track transposed = TrackOf(Plain(Wave::Sine), "A4 4");
    transposed.transpose = -12;
    const std::vector<float> x3 = Channel(Render(Piece(60, {transposed}, false), kRate));
    EXPECT_NEAR(ZeroCrossings(x3, kRate / 4, kRate * 3 / 4), 220, 3);

    Instrument drum = Plain(Wave::Sine);
    drum.fixedPitch = true;
    drum.voices[0].frequency = {150, 50, 0.1f, Sweep::Exponential};
    EXPECT_EQ(Render(Piece(120, {TrackOf(drum, "C2 2")}, false), kRate).samples,
              Render(Piece(120, {TrackOf(drum, "G6 2")}, false), kRate).samples);
}

TEST(Sequencer, GateShortensTheHeldPart) {
    Instrument half = Plain(Wave::Square, 0.005f);
    half.gate = 0.5f;
    const MusicDef def = Piece(120, {TrackOf(half, "C4 4, r 4")}, true);
    const std::vector<float> x = Channel(Render(def, kRate));
    // Four steps are 0.5 s; with half gate the note is silent from just after 0.25 s.
    EXPECT_GT(Rms(x, kRate / 10, kRate / 5), 0.1f);
    EXPECT_EQ(Peak(x, static_cast<std::size_t>(0.26 * kRate), x.size()), 0.0f);
}

TEST(Sequencer, ChordsSoundEveryPitch) {
    const MusicDef single = Piece(60, {TrackOf(Plain(Wave::Sine), "C4 4")}, false);
    const MusicDef chord = Piece(60, {TrackOf(Plain(Wave::Sine), "C4+C5 4")}, false);
    const std::vector<float> one = Channel(Render(single, kRate));
    const std::vector<float> two = Channel(Render(chord, kRate));
    EXPECT_GT(ZeroCrossings(two, kRate / 4, kRate * 3 / 4),
              ZeroCrossings(one, kRate / 4, kRate * 3 / 4) * 3 / 2);
}

TEST(Sequencer, ExplicitLengthCutsLongerTracks) {
    MusicDef def = Piece(120, {TrackOf(Plain(Wave::Square), "C4 2, r 6, E4 2, r 6")}, true);
    def.steps = 8;
    EXPECT_EQ(LoopSteps(def), 8);
    const std::vector<float> x = Channel(Render(def, kRate));
    EXPECT_EQ(x.size(), StepFrame(def, 8, kRate));
    // The note at step 8 lies past the end and never plays (nor wraps onto the start).
    EXPECT_EQ(Peak(x, StepFrame(def, 3, kRate), x.size()), 0.0f);
}

} // namespace
