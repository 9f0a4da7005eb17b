#include "platform/audio/LateStart.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

std::shared_ptr<const PcmBuffer> StartedLate(const std::shared_ptr<const PcmBuffer>& pcm, double seconds,
                                             bool loop) {
    if (!pcm || pcm->Frames() == 0) {
        return nullptr;
    }
    const long long total = static_cast<long long>(pcm->Frames());
    long long offset = std::isfinite(seconds) && seconds > 0 ? std::llround(seconds * pcm->sampleRate) : 0;
    if (loop) {
        offset %= total;
    } else if (offset >= total) {
        return nullptr;
    }
    if (offset == 0) {
        return pcm;
    }
    auto late = std::make_shared<PcmBuffer>();
    late->sampleRate = pcm->sampleRate;
    late->loops = pcm->loops;
    const auto split = pcm->samples.begin() + static_cast<std::ptrdiff_t>(offset * PcmBuffer::kChannels);
    late->samples.reserve(loop ? pcm->samples.size() : static_cast<std::size_t>(pcm->samples.end() - split));
    late->samples.insert(late->samples.end(), split, pcm->samples.end());
    if (loop) {
        late->samples.insert(late->samples.end(), pcm->samples.begin(), split);
    }
    return late;
}

} // namespace platform
