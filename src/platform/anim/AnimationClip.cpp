/*
 * Evaluates keyframed tracks at a moment in time. ClipTime maps a state's played time into the
 * clip, and the two samplers take such a clip time and find the keys around it by binary search,
 * which relies on keys being in time order.
 */
#include "platform/anim/AnimationClip.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// First key strictly after t.
std::vector<AnimationKey>::const_iterator KeyAfter(const std::vector<AnimationKey>& keys, float t) {
    return std::upper_bound(keys.begin(), keys.end(), t,
                            [](float time, const AnimationKey& key) { return time < key.t; });
}

} // namespace

float SampleFloat(const std::vector<AnimationKey>& keys, float t) {
    if (keys.empty()) {
        return 0;
    }
    const auto next = KeyAfter(keys, t);
    if (next == keys.begin()) {
        return keys.front().number;
    }
    if (next == keys.end()) {
        return keys.back().number;
    }
    const auto& from = *(next - 1);
    const auto& to = *next;
    if (from.t == t || from.ease == Ease::Step) {
        return from.number;
    }
    // The search puts to.t strictly after t, so the divisor is above zero. Halfway to a quarter, u
    // = 0.25, Smooth gives 0.0625 × 2.5 = 0.15625.
    float u = (t - from.t) / (to.t - from.t);
    if (from.ease == Ease::Smooth) {
        u = u * u * (3.0f - 2.0f * u);
    }
    // std::lerp is exact at both ends.
    return std::lerp(from.number, to.number, u);
}

std::size_t SampleStep(const std::vector<AnimationKey>& keys, float t) {
    const auto next = KeyAfter(keys, t);
    if (next == keys.begin()) {
        return 0;
    }
    return static_cast<std::size_t>(next - keys.begin()) - 1;
}

float ClipTime(double stateTime, float length, bool loop) {
    if (stateTime <= 0) {
        return 0;
    }
    if (!loop) {
        return stateTime >= length ? length : static_cast<float>(stateTime);
    }
    // For length 2, a state time of 5 wraps to 1. The length must be above zero.
    const double wrapped = std::fmod(stateTime, static_cast<double>(length));
    // Rounding to float can land on the length itself; that instant is the next loop's start.
    const float clipTime = static_cast<float>(wrapped);
    return clipTime >= length ? 0.0f : clipTime;
}

} // namespace platform
