#pragma once
// The run's audio state: the device, the mixer, the clips, and every voice that is playing. It
// outlives scenes (it is a run static), so sources can stop their voices while a scene is torn
// down, and a one-shot whose object was destroyed can play to its end.
//
// Clips render on background threads. An effect played before its samples are ready waits for
// them (effects render in milliseconds). Music played before its samples are ready is a waiting
// voice: it counts as playing, is timed from its definition like on a silent device, and reaches
// the device at the first update after its samples arrive, from where it would have got to by
// then (a loop wraps round), so layers started together stay together.
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/core/Ref.hpp"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class AudioSource;
class Log;
class RecordingAudioDevice;
class Resources;
class RunContext;

struct VoiceRequest {
    AudioClip clip;
    float pitch = 1;
    bool loop = false;
    float level = 1; // the source's own gain: volume, or 0 when muted
    float pan = 0;   // stereo balance, -1 left … 1 right
    MixerModel::GroupId group = MixerModel::kNoGroup;
    SourceId source = 0;
};

class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioDevice& Device() const { return *device; }
    // Replaces the device (the backend installing the SDL one at start-up); voices playing on the
    // old device end with it.
    void SetDevice(std::unique_ptr<AudioDevice> replacement);

    AudioMixer& Mixer() const { return *mixer; }
    const std::shared_ptr<AudioMixer>& SharedMixer() const { return mixer; }
    // Reads assets/sounds/mixer.json if there is one. A broken file keeps the current mixer; the
    // reasons go to the log.
    void LoadMixer(Resources& assets, Log& log);

    ClipLibrary& Clips() { return clips; }
    // Starts rendering the clip's variant ahead of its first play, when the device makes sound.
    // Music that is not playing when its render ends is let go again; the render has filled the
    // disk cache, from which it is read back when it plays.
    void Prepare(const AudioClip& clip, float pitch);
    // Waits for every render in flight; waiting voices then start at the next Update.
    void WaitForRenders() { clips.WaitForRenders(); }

    // --- used by AudioSource ---
    SourceId NewSourceId() { return ++lastSource; }
    // Field changes of tracked sources are applied every frame.
    void Track(AudioSource& source);
    VoiceId Start(const VoiceRequest& request);
    void Stop(VoiceId voice);
    // The voice's source is going away: a one-shot plays to its end on its own.
    void Release(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    void SetLevel(VoiceId voice, float level, MixerModel::GroupId group);
    void SetPan(VoiceId voice, float pan);
    void Note(SourceId source, std::string_view sourceName, const SourceEvent& event);

    // --- engine loop ---
    // Once per frame, with the unscaled delta: a paused game clock does not pause sound.
    void Update(float unscaledDelta);
    // Ends released one-shots (their scene is being replaced).
    void StopReleased();

    std::size_t VoiceCount() const { return voices.size(); }
    // Voices played whose samples have not reached the device yet.
    std::size_t WaitingCount() const;

private:
    struct LiveVoice {
        float level = 1;
        MixerModel::GroupId group = MixerModel::kNoGroup;
        float gain = 1;
        float pan = 0;
        bool released = false;
        // Played before its samples were ready: not on the device yet.
        bool waiting = false;
        VoiceStart start; // what reaches the device (waiting voices)
        AudioClip clip;
        float pitch = 1;
        double elapsed = 0;
        bool fresh = true; // played since the last update, whose delta had already passed
    };
    float GainOf(const LiveVoice& voice) const;
    void ApplyGains();
    // Moves waiting voices on by the delta; those whose samples arrived go to the device.
    void StartWaiting(double delta);
    // Music no voice plays or waits for is let go (see ClipLibrary::ReleaseIdleMusic).
    void ReleaseIdleMusic();

    std::unique_ptr<AudioDevice> device;
    std::shared_ptr<AudioMixer> mixer;
    ClipLibrary clips;
    std::map<VoiceId, LiveVoice> voices;
    std::vector<Ref<AudioSource>> sources;
    VoiceId lastVoice = 0;
    SourceId lastSource = 0;
};

// The run's audio, reachable from anything that has the run context.
AudioSystem& Audio(RunContext& context);
AudioMixer& Mixer(RunContext& context);
// A clip by name (see ClipLibrary::Get); throws LoadError.
AudioClip LoadClip(RunContext& context, std::string_view name);
// The recording device when it is the one installed (tests, headless), else nullptr.
RecordingAudioDevice* Recorder(RunContext& context);

} // namespace platform
