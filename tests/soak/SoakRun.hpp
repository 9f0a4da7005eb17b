#pragma once
// One soak run: a scene of the build list started as `ellor --scene N` starts it, then played by the
// seeded random player for a number of simulated seconds, every frame watched (SoakWatch). Quitting
// from a menu, or a while in another scene, starts the game again at the same scene, with the store
// kept. A finished run reports
// the first fault or none, and what it saw; a run with the same scene and seed plays the same frames.
#include "platform/base/Math.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform::testing {

struct SoakResult {
    std::optional<std::string> fault;
    long frames = 0;
    std::set<std::string> scenesSeen;
    int restarts = 0; // quits from a menu and returns from other scenes
    std::size_t mostObjects = 0;
    std::size_t largestHeapBytes = 0;
    int warnings = 0;
    // The active scene and the hero's position (if there is one) once a second, to compare runs.
    std::vector<std::string> trace;
};

// The seed of one scene's run, from the run's seed and the scene's index.
std::uint64_t SoakSeed(std::uint64_t runSeed, int sceneIndex);

SoakResult RunSoak(int sceneIndex, std::uint64_t seed, float seconds);

} // namespace platform::testing
