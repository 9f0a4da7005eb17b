#pragma once
// The default device, and the one tests read: silent like SilentAudioDevice, and it keeps per
// source the log of what the source was told (play, stop, mute, loop, volume) and the effective
// gain of the source's latest voice.
#include "platform/audio/SilentAudioDevice.hpp"

#include <string>
#include <vector>

namespace platform {

struct SourceRecord {
    std::string name; // the source's object path
    std::vector<SourceEvent> events;
    VoiceId lastVoice = 0;
    float gain = 0; // of lastVoice, as last set
    float pan = 0;  // of lastVoice, as last set

    // Describe() of every event, in order.
    std::vector<std::string> Lines() const;
};

class RecordingAudioDevice final : public SilentAudioDevice {
public:
    // With renderSamples the audio system renders every clip as it would for real hardware (tests
    // of rendering and pitch variants); without it clips are only timed.
    explicit RecordingAudioDevice(bool renderSamples = false) : renderSamples(renderSamples) {}

    bool NeedsSamples() const override { return renderSamples; }

    void Play(const VoiceStart& start) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPan(VoiceId voice, float pan) override;
    void OnSourceEvent(SourceId source, std::string_view sourceName, const SourceEvent& event) override;

    // nullptr for a source that never did anything.
    const SourceRecord* Source(SourceId source) const;
    // The effective gain the source's latest voice plays at (0 when it never played).
    float SourceGain(SourceId source) const;
    // The stereo balance the source's latest voice plays at (0 when it never played).
    float SourcePan(SourceId source) const;
    // Voices of that clip still playing.
    int PlayingCount(std::string_view clip) const;

private:
    SourceRecord& Record(SourceId source);

    bool renderSamples;
    std::map<SourceId, SourceRecord> sources;
};

} // namespace platform
