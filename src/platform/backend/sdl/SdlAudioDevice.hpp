#pragma once
// The SDL2_mixer audio device: 44.1 kHz signed 16-bit stereo, every clip a chunk on its own mixer
// channel (so several music tracks can play at once). Falls back to a silent device when the
// audio device cannot be opened or silence is asked for (--headless). Clips are rendered off the
// main thread by the audio system; chunks are only ever made here, on the main loop, when a voice
// with its samples is played.
#include <filesystem>
#include <memory>

namespace platform {

class AudioDevice;
class RunContext;

// Logs "audio: no device, running silent" once when it returns a silent device. `renderCacheDir`
// (beside the art cache in the prefs folder; empty for none) keeps rendered clips between runs.
std::unique_ptr<AudioDevice> MakeSdlAudioDevice(RunContext& context, bool silent,
                                                std::filesystem::path renderCacheDir = {});

} // namespace platform
