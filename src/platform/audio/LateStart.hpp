#pragma once
// A voice whose samples arrived after it was played starts where it would have got to: the
// buffer from that offset on. A loop is turned round so that it still loops seamlessly (a cycle's
// last frame runs into its first), which keeps layered music in step with the game's time.
#include "platform/sound/PcmBuffer.hpp"

#include <memory>

namespace platform {

// The samples to play `seconds` into the buffer: the buffer itself at offset 0, nullptr when a
// one-shot is already over. When the voice loops the offset wraps round the buffer and the
// result holds the whole cycle, starting at the offset.
std::shared_ptr<const PcmBuffer> StartedLate(const std::shared_ptr<const PcmBuffer>& pcm, double seconds,
                                             bool loop);

} // namespace platform
