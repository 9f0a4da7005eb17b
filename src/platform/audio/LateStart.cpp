/*
 * Turns the seconds a voice is late into a start frame in its buffer.
 */
#include "platform/audio/LateStart.hpp"

#include <cmath>

namespace platform {

std::optional<std::size_t> LateStartFrame(const PcmBuffer& pcm, double seconds, bool loop) {
    const long long total = static_cast<long long>(pcm.Frames());
    if (total == 0) {
        return std::nullopt;
    }
    long long offset = std::isfinite(seconds) && seconds > 0 ? std::llround(seconds * pcm.sampleRate) : 0;
    if (loop) {
        // At 48000 Hz, 2.5 s into a one-second loop is frame 120000, wrapped to 24000.
        offset %= total;
    } else if (offset >= total) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(offset);
}

} // namespace platform
