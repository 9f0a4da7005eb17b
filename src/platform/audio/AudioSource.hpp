#pragma once
// Plays a clip on its scene object, through a group of the run's mixer. Fields may be written
// directly (scene data, animation, game code): changes reach the playing voice at the end of the
// frame, or at once through the setters or ApplyFields.
//
// - Play restarts from the start when already playing; Stop ends it.
// - mute keeps the voice playing silently; unmuting brings it back where it has got to.
// - Deactivating the object (or disabling the source) stops what is playing. Destroying the object
//   stops a loop but lets a one-shot play to its end, so a sound played just before a destroy is
//   heard.
// - loop and pitch apply from the next Play (pitch plays a pre-rendered variant of the clip).
// - With playOnEnable the source restarts each time it becomes enabled and active.
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/core/Component.hpp"

namespace platform {

class AudioSystem;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    AudioClip clip;
    float volume = 1; // 0..1
    float pitch = 1;  // playback speed; 2 is an octave up
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    AudioMixerGroup outputGroup; // empty: straight to the mixer's root (Master)

    void Play();
    // Sets the clip and pitch, then plays.
    void Play(const AudioClip& newClip, float newPitch = 1);
    void Stop();
    bool IsPlaying() const;

    void SetVolume(float value);
    void SetMute(bool value);
    void SetLoop(bool value);
    // Passes field changes to the playing voice now (and to the recorder's log).
    void ApplyFields();
    // Where the listener hears it from (SpatialSound sets this each frame): a gain on top of
    // `volume` and a stereo balance, -1 left … 1 right. Reaches the voice with the fields.
    void SetSpatial(float gain, float pan);

    // This source's id in device logs.
    SourceId Id();
    // The voice playing for this source, 0 when none.
    VoiceId Voice() const { return IsPlaying() ? voice : 0; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyRequested() override;
    void OnDestroyed() override;

private:
    struct Applied {
        float volume = 1;
        bool mute = false;
        bool loop = false;
    };

    AudioSystem& System();
    float Level() const;
    MixerModel::GroupId Group();
    void Note(const SourceEvent& event);
    // For a source that is going away: a one-shot plays on by itself, a loop stops.
    void LetOneShotFinish();

    AudioSystem* system = nullptr; // the run's, set when created
    SourceId id = 0;
    Applied applied;
    float spatialGain = 1;
    float spatialPan = 0;
    bool tracked = false; // created: field changes are logged and applied from here on
    VoiceId voice = 0;
    bool voiceLoops = false;
    std::string voiceClip;
};

} // namespace platform
