#pragma once
// A device with no sound: each voice lasts its clip's length of real time (the frames' unscaled
// deltas), so game code that waits for a sound to end behaves as with hardware.
#include "platform/audio/AudioDevice.hpp"

#include <map>

namespace platform {

struct TimedVoice {
    VoiceStart start;
    float gain = 0;
    double elapsed = 0;
    // Started since the last update: that frame's delta had already passed when it began.
    bool fresh = true;
};

class SilentAudioDevice : public AudioDevice {
public:
    bool NeedsSamples() const override { return false; }
    bool IsSilent() const override { return true; }

    void Play(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsPlaying(VoiceId voice) const override;
    void Update(float unscaledDelta) override;

    // The voices still playing, by id (ids grow with each start).
    const std::map<VoiceId, TimedVoice>& Voices() const { return voices; }
    // nullptr once the voice has ended.
    const TimedVoice* FindVoice(VoiceId voice) const;

private:
    std::map<VoiceId, TimedVoice> voices;
};

} // namespace platform
