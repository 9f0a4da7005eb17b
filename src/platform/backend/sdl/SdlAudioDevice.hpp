#pragma once
// The SDL2_mixer audio device: 44.1 kHz signed 16-bit stereo, every clip a chunk on its own mixer
// channel (so several music tracks can play at once). Falls back to a silent device when the
// audio device cannot be opened or silence is asked for (--headless).
#include <memory>

namespace platform {

class AudioDevice;
class RunContext;

// Logs "audio: no device, running silent" once when it returns a silent device.
std::unique_ptr<AudioDevice> MakeSdlAudioDevice(RunContext& context, bool silent);

} // namespace platform
