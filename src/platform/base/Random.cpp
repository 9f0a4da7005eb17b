/*
 * Generates repeatable random numbers from a 64-bit state and maps them to int and float ranges.
 * Every generated draw goes through Next, while queued values are handed out first and leave the
 * state alone.
 */
#include "platform/base/Random.hpp"

namespace platform {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
} // namespace

Random::Random(std::uint64_t s) {
    Seed(s);
}

void Random::Seed(std::uint64_t s) {
    seed = s;
    // The order of these steps fixes the sequence for a seed, so changing it would alter every
    // replay. Queued values survive reseeding.
    state = 0;
    Next();
    state += s;
    Next();
}

std::uint32_t Random::Next() {
    const std::uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // When rot is 0 the mask turns a left shift of 32, which is undefined, into 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int maxExclusive) {
    if (!scriptedInts.empty()) {
        // Queued values are returned as they are, even outside the requested range.
        const int v = scriptedInts.front();
        scriptedInts.pop_front();
        return v;
    }
    if (maxExclusive <= min) {
        return min;
    }
    // Widened first, since the difference of two ints can overflow int.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection sampling removes the modulo bias.
    const std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;
    std::uint32_t r = Next();
    while (r < limit) {
        r = Next();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
}

float Random::Value() {
    if (!scriptedFloats.empty()) {
        const float v = scriptedFloats.front();
        scriptedFloats.pop_front();
        return v;
    }
    // 24 random bits over 2^24 - 1 so both 0 and 1 can be drawn.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    if (!scriptedFloats.empty()) {
        // Returned unscaled: a queued 7 comes out as 7 from Range(0, 1).
        return Value();
    }
    return min + (max - min) * Value();
}

} // namespace platform
