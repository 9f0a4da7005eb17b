#pragma once
// Pitch variants made ahead of time: the device mixer cannot change a clip's pitch while playing.
#include "platform/sound/PcmBuffer.hpp"

namespace platform {

// Plays the buffer `pitch` times as fast: 2 is an octave up and half as long. A one-shot gets
// round(frames / pitch) frames; a loop stays seamless. Pitch is kept within 0.125 .. 8; a pitch
// that is not a positive number returns the buffer unchanged.
PcmBuffer Resample(const PcmBuffer& pcm, float pitch);

} // namespace platform
