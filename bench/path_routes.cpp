// What a flyer's route costs on a real level's grid: level 4 (Kelaniel's hall), its path grid of
// 0.5 cells over the whole level (192 x 52 cells), built once.
//
// PathRoute/<leg>: one route (the A* search and the straightening the bats use), in microseconds, for
//   bat:    a gallery bat down to the hero under it (the common case, a few units);
//   across: from the start of the level to the far end of the hall, round the gallery's step;
// PathRoute/catch_up: the grid's catch-up after a wall switched off and on again (the hall's seal),
//   read by the next route.
#include "platform/core/RunContext.hpp"
#include "platform/pathfinding/GridRoute.hpp"
#include "platform/pathfinding/PathGrid.hpp"
#include "platform/physics/Collider.hpp"
#include "support/Harness.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace {

using namespace platform;
using platform::testing::Harness;

struct Level {
    std::unique_ptr<Harness> game = std::make_unique<Harness>();
    PathGrid* grid = nullptr;

    Level() {
        game->LoadSceneFile("scenes/level04.json");
        game->Frame();
        grid = &game->Find<PathGrid>("FlyerGrid");
        grid->Cells();
    }
};

Level& Shared() {
    static Level level;
    return level;
}

void Route(benchmark::State& state, Vec3 from, Vec3 to) {
    PathGrid& grid = *Shared().grid;
    for (auto _ : state) {
        const PathResult route = ComputeGridRoute(grid, from, to, true);
        if (route.error) {
            state.SkipWithError("no route found");
            return;
        }
        benchmark::DoNotOptimize(route.points.data());
    }
}

void BM_Bat(benchmark::State& state) {
    Route(state, {44, 13, 0}, {40, 9, 0}); // from the first bat's roost to the hero below
}
void BM_Across(benchmark::State& state) {
    Route(state, {4, 7, 0}, {88, 8, 0});
}
void BM_CatchUp(benchmark::State& state) {
    Level& level = Shared();
    SceneObject& seal = level.game->Object("/Props/KelanielArena/Seal");
    for (auto _ : state) {
        state.PauseTiming();
        seal.SetActive(!seal.ActiveSelf());
        level.game->PhysicsTicks(1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(&level.grid->Cells());
    }
}

BENCHMARK(BM_Bat)->Name("PathRoute/bat")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Across)->Name("PathRoute/across")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CatchUp)->Name("PathRoute/catch_up")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
