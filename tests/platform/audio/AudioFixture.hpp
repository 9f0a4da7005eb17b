/*
 * Sets up a game whose sounds go to a recording device, with a handful of clips defined in code.
 * AudioGame owns the Harness and fills its clip library in the constructor; a test then calls Load
 * for a scene and Source for one of its audio sources, and reads log, gain or elapsed time back
 * from the recorder. Load comes before Source, and sources are fetched again after another Load.
 */
#pragma once
// Scenes with audio sources over clips made in code, so every length is known exactly.
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>
#include <string>

namespace platform::testing {

// One voice of exactly `seconds`.
inline SoundDef Tone(float seconds, float hz = 440) {
    Voice v;
    v.wave = Wave::Sine;
    v.frequency = {hz, hz};
    v.duration = seconds;
    SoundDef def;
    def.voices.push_back(v);
    return def;
}

// 16 steps of a sixteenth at 120 bpm: a 2 s loop.
inline MusicDef Theme() {
    // 120 bpm is 0.5 s a beat, four steps a beat make 0.125 s a step, and 16 steps come to 2 s.
    MusicDef music;
    music.bpm = 120;
    music.stepsPerBeat = 4;
    music.loop = true;
    Track track;
    track.instrument.voices.push_back(Tone(0.1f).voices[0]);
    track.notes.push_back(NoteEvent{0, 4, {60}, 1.0f});
    track.steps = 16;
    music.tracks.push_back(track);
    return music;
}

struct AudioGame {
    explicit AudioGame(bool renderSamples = false) : game(Options()) {
        if (renderSamples) {
            // The device is changed before clips are defined or a scene is loaded, so whatever
            // plays later meets the rendering one.
            Audio(game.Context()).SetDevice(std::make_unique<RecordingAudioDevice>(true));
        }
        auto& clips = Audio(game.Context()).Clips();
        clips.Define("beep", Tone(0.5f));
        clips.Define("blip", Tone(0.1f, 880));
        clips.Define("hum", Tone(1.0f, 110));
        clips.Define("theme_a", Theme());
        clips.Define("theme_b", Theme());
    }

    static HarnessOptions Options() {
        HarnessOptions o;
        o.readProjectFiles = false;
        return o;
    }

    // A scene of one object per entry: {"name": ..., "components": [...]}.
    void Load(const std::string& objects) {
        // The text goes between the brackets as it is, so several objects need commas between
        // them.
        game.LoadSceneJson(R"({"format":1,"objects":[)" + objects + "]}");
    }

    AudioSource& Source(const std::string& object, std::size_t index = 0) {
        auto all = game.Object(object).GetComponents<AudioSource>();
        if (index >= all.size()) {
            throw std::runtime_error("no audio source " + std::to_string(index) + " on " + object);
        }
        return *all[index];
    }

    // The qualified name is needed because this member hides the free function of the same name;
    // the game's device has to be a recorder.
    RecordingAudioDevice& Recorder() { return *platform::Recorder(game.Context()); }
    AudioSystem& System() { return Audio(game.Context()); }
    AudioMixer& Mix() { return Mixer(game.Context()); }

    std::vector<std::string> Log(AudioSource& source) {
        const SourceRecord* record = Recorder().Source(source.Id());
        return record ? record->Lines() : std::vector<std::string>{};
    }
    float Gain(AudioSource& source) { return Recorder().SourceGain(source.Id()); }
    // Seconds the source's current voice has been heard (-1 when none plays).
    double Elapsed(AudioSource& source) {
        const TimedVoice* v = Recorder().FindVoice(source.Voice());
        return v ? v->elapsed : -1.0;
    }

    Harness game;
};

using Lines = std::vector<std::string>;

} // namespace platform::testing
