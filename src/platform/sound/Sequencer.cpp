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

void RenderTrack(const MusicDef& def, const Track& track, int sampleRate, MixBuffer& mix) {
    for (const NoteEvent& note : track.notes) {
        if (!Plays(def, note)) {
            continue;
        }
        const std::size_t onset = StepFrame(def, note.step, sampleRate);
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
        if (track.echo.Active()) {
            MixBuffer own(mix.Frames());
            RenderTrack(def, track, sampleRate, own);
            ApplyEcho(own, track.echo, sampleRate);
            mix.AddScaled(own, 1.0f);
        } else {
            RenderTrack(def, track, sampleRate, mix);
        }
    }
    if (def.loop) {
        FoldLoop(mix, StepFrame(def, LoopSteps(def), sampleRate));
    }
    return ToPcm(mix, def.peakDb, sampleRate, def.loop);
}

} // namespace platform
