/*
 * Renders one voice into a shared mix buffer. EffectPlay or NotePlay first turns the voice into a
 * VoicePlay, which fixes the length, note-off time and envelope. RenderVoice then runs the
 * oscillator, the optional filter and the level in that order and adds the result to both
 * channels. Pitch and level are functions of time sampled at block edges, while the oscillator and
 * filter carry state from sample to sample, so samples must be made in order.
 */
#include "platform/sound/VoiceRenderer.hpp"

#include "platform/sound/Oscillator.hpp"
#include "platform/sound/StateVariableFilter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

Envelope WithSafeEdges(Envelope env) {
    env.attack = std::max(env.attack, kMinAttack);
    env.release = std::max(env.release, kMinRelease);
    return env;
}

float AttackDecaySustain(const Envelope& env, float t) {
    if (t < env.attack) {
        return t / env.attack;
    }
    t -= env.attack;
    if (env.decay > 0 && t < env.decay) {
        // Halfway through a decay to sustain 0.5, curve 1 gives 0.75 and curve 2 gives 0.625.
        const float fallen = 1.0f - std::pow(1.0f - t / env.decay, env.curve);
        return 1.0f - (1.0f - env.sustain) * fallen;
    }
    return env.sustain;
}

float Semitones(float semis) {
    return std::exp2(semis / 12.0f);
}

float ArpeggioOffset(const Arpeggio& arp, float t) {
    if (arp.semitones.empty() || arp.step <= 0) {
        return 0;
    }
    // With three offsets and a step of 0.1 s, t = 0.35 s gives index 3: looping wraps it to the
    // first offset, otherwise the last one holds.
    auto index = static_cast<std::size_t>(t / arp.step);
    const std::size_t count = arp.semitones.size();
    index = arp.loop ? index % count : std::min(index, count - 1);
    return arp.semitones[index];
}

} // namespace

VoicePlay EffectPlay(const Voice& voice) {
    VoicePlay play;
    play.length = std::max(voice.duration, 0.0f);
    Envelope env = WithSafeEdges(voice.envelope);
    const float parts = env.attack + env.decay + env.release;
    // The release has to fit inside the duration. Parts of 0.05, 0.1 and 0.05 s in a 0.1 s voice
    // are halved, so note-off falls at 0.075 s, just as the decay ends.
    if (parts > play.length && parts > 0) {
        const float squeeze = play.length / parts;
        env.attack *= squeeze;
        env.decay *= squeeze;
        env.release *= squeeze;
    }
    play.envelope = env;
    play.noteOff = play.length - env.release;
    return play;
}

// Here the release follows the note-off instead of fitting before a set end: off at 0.5 s with a
// 0.2 s release gives 0.7 s. The voice's duration is not used.
VoicePlay NotePlay(const Voice& voice, float noteOff, float pitch, float gain) {
    VoicePlay play;
    play.envelope = WithSafeEdges(voice.envelope);
    play.noteOff = std::max(noteOff, 0.0f);
    play.length = play.noteOff + play.envelope.release;
    play.pitch = pitch;
    play.gain = gain;
    return play;
}

float EnvelopeLevel(const Envelope& env, float t, float noteOff) {
    if (t < 0) {
        return 0;
    }
    if (t < noteOff) {
        return AttackDecaySustain(env, t);
    }
    // Release starts from the level reached at note-off, so a note let go halfway through its
    // attack fades from 0.5 without a jump.
    const float held = AttackDecaySustain(env, noteOff);
    if (env.release <= 0) {
        return 0;
    }
    const float u = (t - noteOff) / env.release;
    return u >= 1.0f ? 0.0f : held * std::pow(1.0f - u, env.curve);
}

namespace {

// Pitch, level and cutoff are worked out once per block and blended across it; the waves
// themselves run per sample. 16 samples is a third of a millisecond at 44.1 kHz.
constexpr std::size_t kControlBlock = 16;

struct Controls {
    float step = 0;  // oscillator phase step per sample
    float level = 0; // envelope × tremolo
};

} // namespace

void RenderVoice(const Voice& voice, const VoicePlay& play, int sampleRate, MixBuffer& mix,
                 std::size_t startFrame) {
    const std::size_t frames = FramesFor(play.length, sampleRate);
    // The second test also keeps the unsigned subtraction below from wrapping.
    if (frames == 0 || startFrame >= mix.Frames()) {
        return;
    }
    const std::size_t count = std::min(mix.Frames() - startFrame, frames);
    const float rate = static_cast<float>(sampleRate);
    const float detune = std::exp2(voice.detune / 1200.0f);
    const float ratioBase = voice.frequency.start > 0 ? voice.frequency.start : 1.0f;
    // Panning only lowers the far side: at 0.5 the left gain halves and the right stays whole.
    const float left = std::min(1.0f, 1.0f - voice.pan) * voice.volume * play.gain;
    const float right = std::min(1.0f, 1.0f + voice.pan) * voice.volume * play.gain;

    auto controlsAt = [&](std::size_t frame) {
        const float t = static_cast<float>(frame) / rate;
        float hz = voice.frequency.At(t, play.length);
        if (play.pitch > 0) {
            // The ramp becomes a ratio to its start: 440 to 880 played at 220 runs from 220 to
            // 440.
            hz = play.pitch * hz / ratioBase;
        }
        float semis = ArpeggioOffset(voice.arpeggio, t);
        if (voice.vibrato.depth > 0 && t >= voice.vibrato.delay) {
            // Counted from the delay, so the sine starts at zero and the pitch does not jump.
            semis += voice.vibrato.depth * std::sin(kTwoPi * voice.vibrato.rate * (t - voice.vibrato.delay));
        }
        if (semis != 0) {
            hz *= Semitones(semis);
        }
        Controls c;
        c.step = hz * detune / rate;
        c.level = EnvelopeLevel(play.envelope, t, play.noteOff);
        if (voice.tremolo.depth > 0) {
            c.level *= 1.0f - voice.tremolo.depth * 0.5f * (1.0f - std::cos(kTwoPi * voice.tremolo.rate * t));
        }
        return c;
    };

    Oscillator osc(voice.wave, voice.duty, voice.seed);
    StateVariableFilter filter(voice.filter.type, voice.filter.resonance);
    const bool filtered = voice.filter.type != FilterType::None;

    Controls from = controlsAt(0);
    for (std::size_t block = 0; block < count; block += kControlBlock) {
        const std::size_t blockEnd = std::min(block + kControlBlock, count);
        // The end of the last block is the voice's true end, so the level lands on silence.
        const Controls to = controlsAt(blockEnd == count ? frames : blockEnd);
        if (filtered) {
            filter.SetCutoff(voice.filter.cutoff.At(static_cast<float>(block) / rate, play.length),
                             sampleRate);
        }
        const float span = static_cast<float>(blockEnd - block);
        for (std::size_t i = block; i < blockEnd; ++i) {
            const float u = static_cast<float>(i - block) / span;
            const float step = from.step + (to.step - from.step) * u;
            const float level = from.level + (to.level - from.level) * u;
            float sample = osc.Tick(step);
            if (filtered) {
                // The level is applied after filtering, so the envelope also fades out the
                // filter's ringing.
                sample = filter.Process(sample);
            }
            mix.Add(startFrame + i, sample * level * left, sample * level * right);
        }
        // The blend stops one sample short of its target, so the next block begins at exactly that
        // value.
        from = to;
    }
}

} // namespace platform
