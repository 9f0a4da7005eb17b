#pragma once
// A piece of music for the sequencer: tracks of notes on a step grid, each played by an instrument.
#include "platform/sound/SoundDef.hpp"
#include "platform/sound/Voice.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Instrument {
    // Played together for every note; a voice's frequency ramp is read relative to the note's pitch.
    std::vector<Voice> voices;
    // Part of the note's length held before the release starts (0..1).
    float gate = 1.0f;
    // Drums: the voices keep their own frequencies whatever note is written.
    bool fixedPitch = false;
};

struct NoteEvent {
    int step = 0;             // onset, in steps from the start of the track
    int length = 1;           // in steps
    std::vector<int> pitches; // MIDI note numbers (60 = C4); several make a chord
    float velocity = 1.0f;
};

struct Track {
    std::string name;
    Instrument instrument;
    std::vector<NoteEvent> notes;
    // Steps the pattern covers, rests included.
    int steps = 0;
    float volume = 1.0f;
    int transpose = 0;
    Echo echo;
};

struct MusicDef {
    float bpm = 120;
    // A step is a sixteenth note at the default of 4.
    int stepsPerBeat = 4;
    bool loop = true;
    // Length of the piece in steps; 0 means the longest track.
    int steps = 0;
    std::vector<Track> tracks;
    std::optional<float> peakDb;
};

} // namespace platform
