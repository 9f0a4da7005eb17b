/*
 * Builds a new game on fake services, starts it at one scene and drives it with random input, then
 * gathers what was seen into a result. Each turn queues the input, runs the frame and checks it,
 * in that order, until the first fault or the end of the simulated time. The game's own generator
 * and the player take the same seed, so both repeat together.
 */
#include "soak/SoakRun.hpp"

#include "platform/core/LaunchOptions.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneObject.hpp"
#include "player/PlayerHealth.hpp"
#include "soak/SoakPlayer.hpp"
#include "soak/SoakWatch.hpp"
#include "support/FakeServices.hpp"
#include "support/Harness.hpp"
#include "ui/GameStartUp.hpp"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace platform::testing {

namespace {
constexpr int kFramesPerSecond = 60;
// A run that wandered into another scene (a menu's choice, a level's finish) starts the game again
// at its own scene after this long, so each run spends most of its time where it started.
constexpr int kAwayFrames = 20 * kFramesPerSecond;

// An unknown index throws, which the soak test catches and reports as that scene's fault.
const BuildEntry& EntryAt(Harness& game, int index) {
    const BuildEntry* entry = game.engine->Scenes().Entry(index);
    if (!entry) {
        throw std::runtime_error("no scene " + std::to_string(index) + " in the build list");
    }
    return *entry;
}

// Positions are written with six decimals, and traces are compared as text; without a hero the
// line is just the scene's name.
std::string TraceLine(Harness& game) {
    std::string line = game.engine->Scenes().ActiveName();
    if (const auto hero = game.GetScene().FindFirst<ellor::PlayerHealth>()) {
        const Vec3 p = hero->Object().transform.Position();
        line += " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(hero->health);
    }
    return line;
}
} // namespace

// The index is raised by one so that scene 0 shifts the seed too.
std::uint64_t SoakSeed(std::uint64_t runSeed, int sceneIndex) {
    // splitmix64 of the pair: neighbouring seeds and scenes get unrelated input.
    std::uint64_t z = runSeed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(sceneIndex + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

SoakResult RunSoak(int sceneIndex, std::uint64_t seed, float seconds) {
    Harness game;
    auto services = std::make_shared<FakeServices>();
    game.Context().SetServices(services);
    game.Context().random.Seed(seed);
    const BuildEntry& entry = EntryAt(game, sceneIndex);
    game.Context().Static<LaunchOptions>().scene = SceneChoice{.index = sceneIndex, .name = {}};
    ellor::GameStartUp(game.Context(), entry);

    SoakResult result;
    SoakPlayer player(seed);
    SoakWatch watch;
    const auto start = [&] {
        if (!game.engine->Scenes().SwitchNow(entry)) {
            throw std::runtime_error(entry.file + " was refused");
        }
    };
    start();

    int away = 0; // frames in another scene
    // Time is counted in frames, not read from a clock: 20 seconds are 1200 frames.
    const long frames = std::lround(static_cast<double>(seconds) * kFramesPerSecond);
    for (long frame = 0; frame < frames; ++frame) {
        player.Play(game);
        game.Frame();
        result.frames = frame + 1;
        result.scenesSeen.insert(game.engine->Scenes().ActiveName());
        if (!watch.Check(game, frame)) {
            break;
        }
        if (frame % kFramesPerSecond == 0) {
            result.trace.push_back(TraceLine(game));
        }
        // First true at frame 3599, after 3600 whole frames, then once a minute; Mark takes the
        // number of its calls as minutes.
        if ((frame + 1) % (60 * kFramesPerSecond) == 0 && !watch.Mark(game, frame)) {
            break;
        }
        // Only an unbroken stay elsewhere counts: one frame back at the starting scene resets it,
        // and otherwise the restart comes on the 1201st frame away.
        away = game.engine->Scenes().ActiveIndex() == sceneIndex ? 0 : away + 1;
        if (services->QuitRequested() || away > kAwayFrames) {
            services->quitCalls = 0;
            away = 0;
            ++result.restarts;
            player.LetGo(game);
            start();
        }
    }
    // Reached after a break as well, so a run with a fault still reports its figures.
    result.fault = watch.Fault();
    result.mostObjects = watch.MostObjects();
    result.largestHeapBytes = watch.LargestHeap();
    result.warnings = watch.Warnings();
    return result;
}

} // namespace platform::testing
