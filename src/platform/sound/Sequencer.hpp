#pragma once
// Renders a MusicDef to PCM. A looping piece is rendered as one seamless cycle: release and echo
// tails that run past the end are wrapped onto the start, as they sound on the second time round.
#include "platform/sound/MusicDef.hpp"
#include "platform/sound/PcmBuffer.hpp"

#include <cstddef>

namespace platform {

double StepSeconds(const MusicDef& def);
// The piece's length in steps (its own, or the longest track's).
int LoopSteps(const MusicDef& def);
// The frame at which a step begins.
std::size_t StepFrame(const MusicDef& def, int step, int sampleRate);

// Clip length without rendering: the loop for a looping piece, else until the last tail has died.
double Duration(const MusicDef& def);

PcmBuffer Render(const MusicDef& def, int sampleRate);

} // namespace platform
