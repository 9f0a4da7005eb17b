#pragma once
// The effect synthesiser: renders a SoundDef to PCM. The same def gives the same bytes every time.
#include "platform/sound/PcmBuffer.hpp"
#include "platform/sound/SoundDef.hpp"

namespace platform {

// Seconds from the sound's start to the end of its last voice, echo included.
double Duration(const SoundDef& def);

// Duration(def) * sampleRate frames (rounded); the rate is kept within 8 kHz .. 192 kHz.
PcmBuffer Render(const SoundDef& def, int sampleRate);

} // namespace platform
