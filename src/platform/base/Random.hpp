#pragma once
// The one random source of a run. Its own generator (PCG32) and range mapping, so the same seed
// gives the same draws on every platform and a recorded run replays exactly.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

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
    void QueueInt(int value) {
        scriptedInts.push_back(value);
        ++intsQueued;
    }
    void QueueFloat(float value) {
        scriptedFloats.push_back(value);
        ++floatsQueued;
    }
    // What a recorder of such a run reads: how many values were ever queued, and those still waiting.
    std::size_t IntsQueued() const { return intsQueued; }
    std::size_t FloatsQueued() const { return floatsQueued; }
    std::vector<int> WaitingInts() const { return {scriptedInts.begin(), scriptedInts.end()}; }
    std::vector<float> WaitingFloats() const { return {scriptedFloats.begin(), scriptedFloats.end()}; }

    // The generator's position: equal states give equal draws from here on.
    std::uint64_t State() const { return state; }

private:
    std::uint32_t Next();

    std::uint64_t seed = 0;
    std::uint64_t state = 0;
    std::deque<int> scriptedInts;
    std::deque<float> scriptedFloats;
    std::size_t intsQueued = 0;
    std::size_t floatsQueued = 0;
};

} // namespace platform
