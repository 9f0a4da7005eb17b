#pragma once
// Where voices are heard: the SDL mixer in the game, a recorder in tests, nothing when there is no
// sound hardware. The engine's audio system decides what plays and how loud; a device only plays
// buffers. Every call comes from the main loop.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct PcmBuffer;

// The format every clip is rendered in and every device is opened with.
inline constexpr int kDeviceSampleRate = 44100;

// Ids are handed out by the audio system, never reused within a run; 0 means none.
using VoiceId = std::uint64_t;
using SourceId = std::uint64_t;

struct VoiceStart {
    VoiceId id = 0;
    // The samples to play; empty for a device that makes no sound (NeedsSamples() is false).
    std::shared_ptr<const PcmBuffer> pcm;
    // Where in them the voice starts (a voice whose samples arrived late); a loop comes back round
    // to frame 0 after its first pass.
    std::size_t firstFrame = 0;
    // How long the voice plays before its first pass ends: the buffer from `firstFrame` on for a
    // one-shot, the whole buffer (the pitch variant's length) for a loop.
    double seconds = 0;
    float gain = 1;
    // Stereo balance: -1 wholly left, 0 the middle (both sides at full gain), 1 wholly right.
    float pan = 0;
    bool loop = false;
    // Who asked, for logs.
    SourceId source = 0;
    std::string clip;
    float pitch = 1;
};

// What a source was told to do, as the recorder logs it.
struct SourceEvent {
    enum class Kind { Play, Stop, Mute, Loop, Volume };
    Kind kind = Kind::Play;
    std::string clip; // Play, Stop
    float value = 0;  // Play: pitch; Volume: the new volume
    bool on = false;  // Mute, Loop
};

// "play jump", "play jump x1.5", "stop jump", "mute on", "loop off", "volume 0.5".
std::string Describe(const SourceEvent& event);

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual int SampleRate() const { return kDeviceSampleRate; }
    // False for a device that makes no sound: clips are then timed from their metadata and never
    // rendered, which keeps headless runs and tests fast.
    virtual bool NeedsSamples() const = 0;
    // True when nothing can be heard (no hardware, or asked to be quiet).
    virtual bool IsSilent() const = 0;
    // Where rendered clips are kept between runs for this device; empty for none.
    virtual std::filesystem::path RenderCacheDir() const { return {}; }

    // Starts the buffer at its first frame. The device keeps the buffer alive until the voice ends
    // or is stopped, and never copies it. A voice the device cannot start reads as finished at once.
    virtual void Play(const VoiceStart& start) = 0;
    // Ends a voice now; unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    // Linear gain, 0 = silent; the voice keeps playing.
    virtual void SetGain(VoiceId voice, float gain) = 0;
    // Stereo balance as in VoiceStart::pan; a device without stereo ignores it.
    virtual void SetPan(VoiceId /*voice*/, float /*pan*/) {}
    // False once the voice has finished or was stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Once per frame on the main loop, with the frame's unscaled delta: collects finished voices.
    virtual void Update(float unscaledDelta) = 0;

    // Source-level calls (play, stop, mute, loop, volume), for devices that keep a log.
    virtual void OnSourceEvent(SourceId /*source*/, std::string_view /*sourceName*/,
                               const SourceEvent& /*event*/) {}
};

} // namespace platform
