#pragma once
// The one random source of a run. Its own generator (PCG32) and range mapping, so the same seed
// gives the same draws on every platform and a recorded run replays exactly.
#include <cstdint>
#include <deque>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL);

    void Seed(std::uint64_t seed);
    std::uint64_t SeedValue() const { return seed; }

    // Uniform in [min, max); returns min when max <= min.
    int Range(int min, int maxExclusive);
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [0, 1].
    float Value();

    // Tests script exact draws: queued values are returned before any generated ones
    // (ints by the int range, floats by the float range and Value).
    void QueueInt(int value) { scriptedInts.push_back(value); }
    void QueueFloat(float value) { scriptedFloats.push_back(value); }

private:
    std::uint32_t Next();

    std::uint64_t seed = 0;
    std::uint64_t state = 0;
    std::deque<int> scriptedInts;
    std::deque<float> scriptedFloats;
};

} // namespace platform
