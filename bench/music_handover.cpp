// Background-rendered music reaching the device: the main loop's frame in which a looping piece of
// about 50 s (8.8 MB of samples), played before its samples were ready, gets them and starts where
// it would have got to by then.
//
// Each iteration plays the piece while its render is held, lets two frames pass, releases and waits
// for the render (untimed), then times the one AudioSystem::Update that hands the samples to the
// device. The device takes samples as the SDL one does but plays nothing (a recording device that
// asks for samples), so the time is the hand-over alone.
//   buffer_MB  the samples handed over
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/sound/MusicDef.hpp"
#include "platform/sound/PcmBuffer.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60;

// 400 steps of an eighth of a second: 50 s, one short note every bar.
MusicDef LongPiece() {
    MusicDef piece;
    piece.bpm = 120;
    Track track;
    track.instrument.voices.emplace_back();
    for (int step = 0; step < 400; step += 16) {
        track.notes.push_back(NoteEvent{step, 2, {60 + step % 12}, 0.8f});
    }
    track.steps = 400;
    piece.tracks.push_back(track);
    return piece;
}

void MusicHandOver(benchmark::State& state) {
    AudioSystem audio;
    audio.SetDevice(std::make_unique<RecordingAudioDevice>(true));
    double bytes = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new name each time: its samples are rendered afresh, and the last run's are let go.
        audio.Clips().DropRenders();
        VoiceRequest request;
        request.clip = audio.Clips().Define("theme" + std::to_string(run++), LongPiece());
        request.loop = true;
        audio.Clips().HoldRenders(true);
        const VoiceId voice = audio.Start(request);
        audio.Update(kFrame);
        audio.Update(kFrame);
        audio.Clips().HoldRenders(false);
        audio.WaitForRenders();
        state.ResumeTiming();
        audio.Update(kFrame);
        state.PauseTiming();
        if (!audio.Device().IsPlaying(voice) || audio.WaitingCount() != 0) {
            state.SkipWithError("the music did not reach the device");
            return;
        }
        bytes = static_cast<double>(audio.Clips().Pcm(request.clip, 1, audio.Device().SampleRate())->Bytes());
        audio.Stop(voice);
        state.ResumeTiming();
    }
    state.counters["buffer_MB"] = bytes / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(MusicHandOver)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK_MAIN();
