#pragma once
// One synthesiser voice: an oscillator with pitch movement, an optional filter and an envelope.
// Effects mix one or more voices; music instruments play their voices once per note.
#include <cstdint>
#include <vector>

namespace platform {

enum class Wave { Sine, Square, Triangle, Saw, Noise, Crackle };

enum class Sweep { Exponential, Linear };

// Attack, decay to the sustain level, hold until note-off, then release to silence.
// Times in seconds; sustain is a level 0..1. curve > 1 bends decay and release into a faster fall.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
    float curve = 1.0f;
};

// A start → end movement over a time; a constant when start == end.
struct Ramp {
    float start = 0;
    float end = 0;
    // Seconds the movement takes from the voice's start; <= 0 means the whole voice.
    float time = 0;
    Sweep sweep = Sweep::Exponential;

    float At(float t, float voiceSeconds) const;
    bool Moves() const { return start != end; }
};

// Pitch wobble: depth in semitones, starting after delay.
struct Vibrato {
    float rate = 0;
    float depth = 0;
    float delay = 0;
};

// Volume wobble: depth 0..1 of the level taken away at the wobble's trough.
struct Tremolo {
    float rate = 0;
    float depth = 0;
};

// Steps through semitone offsets from the voice's pitch, one every step seconds.
struct Arpeggio {
    std::vector<float> semitones;
    float step = 0.05f;
    bool loop = false;
};

enum class FilterType { None, Lowpass, Highpass, Bandpass };

// A state-variable filter; cutoff in Hz, resonance 0..0.95.
struct Filter {
    FilterType type = FilterType::None;
    Ramp cutoff{1000, 1000};
    float resonance = 0;
};

struct Voice {
    Wave wave = Wave::Square;
    // Square pulse width 0..1 (0.5 is a square).
    float duty = 0.5f;
    // Hz. For noise: how often a new random value is drawn; for crackle: pops per second.
    Ramp frequency{440, 440};
    Envelope envelope;
    float volume = 0.8f;
    // Total length of this voice in seconds, release included (effects; notes set their own).
    float duration = 0.2f;
    // Seconds after the sound's start before this voice begins.
    float delay = 0;
    // Cents off the voice's pitch (a layer an octave up is 1200).
    float detune = 0;
    // -1 left .. 1 right.
    float pan = 0;
    Vibrato vibrato;
    Tremolo tremolo;
    Arpeggio arpeggio;
    Filter filter;
    // Seeds the noise and crackle generators.
    std::uint32_t seed = 1;
};

} // namespace platform
