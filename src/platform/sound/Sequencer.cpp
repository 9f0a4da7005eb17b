#include "platform/sound/Sequencer.hpp"

#include "platform/sound/MixBuffer.hpp"
#include "platform/sound/VoiceRenderer.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

float NoteHz(int midi) {
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

float GateSeconds(const MusicDef& def, const Track& track, const NoteEvent& note) {
    return static_cast<float>(note.length * StepSeconds(def)) * std::clamp(track.instrument.gate, 0.0f, 1.0f);
}

bool Plays(const MusicDef& def, const NoteEvent& note) {
    return note.step >= 0 && note.step < LoopSteps(def);
}

// Seconds from a note's onset until the last of its voices has fallen silent.
double NoteTail(const MusicDef& def, const Track& track, const NoteEvent& note) {
    double tail = 0;
    for (const Voice& voice : track.instrument.voices) {
        const VoicePlay play = NotePlay(voice, GateSeconds(def, track, note), 0, 1);
        tail = std::max(tail, static_cast<double>(std::max(voice.delay, 0.0f)) + play.length);
    }
    return tail + track.echo.Tail();
}

// Seconds until the last sound of the piece ends when it is played once.
double RenderedSeconds(const MusicDef& def) {
    double end = LoopSteps(def) * StepSeconds(def);
    for (const Track& track : def.tracks) {
        for (const NoteEvent& note : track.notes) {
            if (Plays(def, note)) {
                end = std::max(end, note.step * StepSeconds(def) + NoteTail(def, track, note));
            }
        }
    }
    return end;
}

// Renders every sounding voice of the note into `mix`, from `onset` on.
void RenderNote(const MusicDef& def, const Track& track, const NoteEvent& note, int sampleRate,
                MixBuffer& mix, std::size_t onset) {
    const float gate = GateSeconds(def, track, note);
    for (const int midi : note.pitches) {
        const float pitch = track.instrument.fixedPitch ? 0.0f : NoteHz(midi + track.transpose);
        for (const Voice& voice : track.instrument.voices) {
            const VoicePlay play = NotePlay(voice, gate, pitch, note.velocity * track.volume);
            RenderVoice(voice, play, sampleRate, mix,
                        onset + FramesFor(std::max(voice.delay, 0.0f), sampleRate));
        }
    }
}

// Frames from a note's onset to the end of its last voice.
std::size_t NoteFrames(const MusicDef& def, const Track& track, const NoteEvent& note, int sampleRate) {
    std::size_t frames = 0;
    for (const Voice& voice : track.instrument.voices) {
        const VoicePlay play = NotePlay(voice, GateSeconds(def, track, note), 0, 1);
        frames = std::max(frames, FramesFor(std::max(voice.delay, 0.0f), sampleRate) +
                                      FramesFor(play.length, sampleRate));
    }
    return frames;
}

// The echo is linear, so a track's echo is the sum of its notes' echoes: each note is rendered
// into a scratch as long as the note and its repeats, echoed there and added to the mix. A
// whole-length buffer per echoing track would double a long piece's memory while it renders.
void RenderTrack(const MusicDef& def, const Track& track, int sampleRate, MixBuffer& mix) {
    const bool echoes = track.echo.Active();
    const std::size_t echoFrames = echoes ? FramesFor(track.echo.time, sampleRate) *
                                                static_cast<std::size_t>(std::max(track.echo.repeats, 0))
                                          : 0;
    MixBuffer scratch;
    for (const NoteEvent& note : track.notes) {
        if (!Plays(def, note)) {
            continue;
        }
        const std::size_t onset = StepFrame(def, note.step, sampleRate);
        if (!echoes) {
            RenderNote(def, track, note, sampleRate, mix, onset);
            continue;
        }
        if (onset >= mix.Frames()) {
            continue;
        }
        const std::size_t span =
            std::min(NoteFrames(def, track, note, sampleRate) + echoFrames, mix.Frames() - onset);
        scratch.data.assign(span * 2, 0.0f);
        RenderNote(def, track, note, sampleRate, scratch, 0);
        ApplyEcho(scratch, track.echo, sampleRate);
        for (std::size_t i = 0; i < scratch.data.size(); ++i) {
            mix.data[onset * 2 + i] += scratch.data[i];
        }
    }
}

} // namespace

double StepSeconds(const MusicDef& def) {
    const double bpm = std::max(def.bpm, 1.0f);
    return 60.0 / (bpm * std::max(def.stepsPerBeat, 1));
}

int LoopSteps(const MusicDef& def) {
    if (def.steps > 0) {
        return def.steps;
    }
    int steps = 0;
    for (const Track& track : def.tracks) {
        steps = std::max(steps, track.steps);
    }
    return steps;
}

std::size_t StepFrame(const MusicDef& def, int step, int sampleRate) {
    return static_cast<std::size_t>(std::llround(std::max(step, 0) * StepSeconds(def) * sampleRate));
}

double Duration(const MusicDef& def) {
    return def.loop ? LoopSteps(def) * StepSeconds(def) : RenderedSeconds(def);
}

PcmBuffer Render(const MusicDef& def, int sampleRate) {
    sampleRate = ClampSampleRate(sampleRate);
    MixBuffer mix(FramesFor(RenderedSeconds(def), sampleRate));
    for (const Track& track : def.tracks) {
        RenderTrack(def, track, sampleRate, mix);
    }
    if (def.loop) {
        FoldLoop(mix, StepFrame(def, LoopSteps(def), sampleRate));
    }
    return ToPcm(mix, def.peakDb, sampleRate, def.loop);
}

} // namespace platform
