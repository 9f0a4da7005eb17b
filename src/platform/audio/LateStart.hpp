#pragma once
// A voice whose samples arrived after it was played starts where it would have got to: the device
// plays the same buffer from that frame on, and a loop comes back round to the buffer's first frame
// after it, seamlessly. Layered music started together stays in step with the game's time, and the
// samples are handed over as they are, never copied.
#include "platform/sound/PcmBuffer.hpp"

#include <cstddef>
#include <optional>

namespace platform {

// The frame to start at `seconds` into the buffer (the nearest; 0 for no offset). A loop wraps
// round its cycle; a one-shot already over, or an empty buffer, gives nothing.
std::optional<std::size_t> LateStartFrame(const PcmBuffer& pcm, double seconds, bool loop);

} // namespace platform
