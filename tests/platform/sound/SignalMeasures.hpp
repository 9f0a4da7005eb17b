#pragma once
// Crude measurements on rendered PCM, enough to tell pitch, noise and clicks apart in tests.
#include "platform/sound/PcmBuffer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace sound_test {

inline std::vector<float> Channel(const platform::PcmBuffer& pcm, int channel = 0) {
    std::vector<float> out(pcm.Frames());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] =
            pcm.samples[i * platform::PcmBuffer::kChannels + static_cast<std::size_t>(channel)] / 32768.0f;
    }
    return out;
}

// Sign changes in [from, to) frames; a pure tone of f Hz crosses about 2·f times a second.
inline int ZeroCrossings(const std::vector<float>& x, std::size_t from, std::size_t to) {
    int count = 0;
    to = std::min(to, x.size());
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((x[i - 1] < 0) != (x[i] < 0)) {
            ++count;
        }
    }
    return count;
}

inline float Rms(const std::vector<float>& x, std::size_t from, std::size_t to) {
    to = std::min(to, x.size());
    if (to <= from) {
        return 0;
    }
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(x[i]) * x[i];
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

inline float Peak(const std::vector<float>& x, std::size_t from = 0,
                  std::size_t to = static_cast<std::size_t>(-1)) {
    float peak = 0;
    for (std::size_t i = from; i < std::min(to, x.size()); ++i) {
        peak = std::max(peak, std::abs(x[i]));
    }
    return peak;
}

// The largest step between neighbouring samples: a click shows as a step far above the rest.
inline float LargestStep(const std::vector<float>& x) {
    float step = 0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        step = std::max(step, std::abs(x[i] - x[i - 1]));
    }
    return step;
}

// How periodic a stretch is: the best normalised autocorrelation over lags minLag..maxLag.
// A steady tone scores near 1, white noise near 0.
inline float Periodicity(const std::vector<float>& x, std::size_t from, std::size_t length,
                         std::size_t minLag, std::size_t maxLag) {
    float best = 0;
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        double sum = 0, a = 0, b = 0;
        for (std::size_t i = from; i < from + length && i + lag < x.size(); ++i) {
            sum += static_cast<double>(x[i]) * x[i + lag];
            a += static_cast<double>(x[i]) * x[i];
            b += static_cast<double>(x[i + lag]) * x[i + lag];
        }
        if (a > 0 && b > 0) {
            best = std::max(best, static_cast<float>(sum / std::sqrt(a * b)));
        }
    }
    return best;
}

} // namespace sound_test
