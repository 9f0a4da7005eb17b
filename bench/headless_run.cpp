// Headless play, set up as `ellor --headless` sets itself up (the SDL software device off-screen at
// 1920x1080, no sound), each run on a fresh engine:
//
// HeadlessRun/<level>/route/<drawn>: a level played from its start until its finish shows the
//   loading screen, with the keys of its whole-game route (tests/game/levels: LevelPilot and
//   LevelRoutes, as the whole-game tests play it);
// HeadlessRun/<scene>/frames/<drawn>: a scene without a route (the showcase) run for 3000 frames;
//
// where <drawn> is
//   none:  no frame drawn (tests, replays, soaks);
//   last:  only the last frame drawn (a run that saves a screenshot);
//   every: every frame drawn and presented (how headless runs went before undrawn frames; 180
//          frames of the showcase only, as drawing 1920x1080 in software is slow).
//
// Reported over the frames alone (bench/scene_load times the loading):
//   x_realtime    simulated seconds per wall second
//   frames        frames per run; drawn: frames presented per run
//   <part>_us     mean microseconds per frame in each part of the frame: game logic (ticks,
//                 routines, contact callbacks), physics (the engine's side of each step), physics
//                 solver (Box2D's own step), contacts (worked out and handed out), ui, animation,
//                 cameras, audio, drawing, engine (input, scene loads, purges)
//   tick_game_us, tick_engine_us, tick_box2d_us
//                 mean microseconds per physics step of the game logic run in it (first and
//                 physics ticks, contact callbacks), of the engine (physics and contacts) and of
//                 Box2D's step; tick_ratio = (game + engine) / Box2D
// The art is rasterised once before the runs (a warm-up: the first frame, and a route played to its
// drawn last frame), as the art cache on disk has it from the second start. The scenes measured are
// bench/Levels.hpp's.
#include "Levels.hpp"
#include "game/levels/LevelPilot.hpp"
#include "game/levels/LevelRoutes.hpp"
#include "game/levels/LevelStart.hpp"
#include "game/support/IntroSkip.hpp"
#include "platform/backend/sdl/ModuleWiring.hpp"
#include "platform/backend/sdl/SdlLibraries.hpp"
#include "platform/backend/sdl/SdlRenderDevice.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/FrameTimes.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/engine/Engine.hpp"
#include "support/Harness.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using namespace platform;
using platform::testing::Harness;
using platform::testing::LevelPilot;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kFrame = 1.0f / 60;

// The levels with a whole-game route, by scene name.
struct Route {
    std::string_view scene;
    bool (*play)(LevelPilot&);
};
constexpr Route kRoutes[] = {
    {"Level01", platform::testing::PlayLevel01},
    {"Level02", platform::testing::PlayLevel02},
    {"Level03", platform::testing::PlayLevel03},
    {"Level04", platform::testing::PlayLevel04},
};

const Route* RouteOf(std::string_view scene) {
    for (const Route& route : kRoutes) {
        if (route.scene == scene) {
            return &route;
        }
    }
    return nullptr;
}

enum class Drawn { Every, Last, None };

struct Mode {
    const char* name;
    Drawn drawn;
    int frames; // without a route
    int runs;
};
constexpr Mode kModes[] = {
    {"every", Drawn::Every, 180, 1},
    {"last", Drawn::Last, 3000, 5},
    {"none", Drawn::None, 3000, 5},
};

// The off-screen device the runs share, so art rasterised once serves every run.
struct Offscreen {
    std::shared_ptr<MemoryLogSink> sink = std::make_shared<MemoryLogSink>();
    Log log{sink};
    SdlLibraries libraries{0};
    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::CreateOffscreen(
        kWidth, kHeight, {ELLOR_DEFAULT_ASSET_DIR, {}, ELLOR_FONT_PATH}, log);
    std::set<std::string, std::less<>> warmed;
};

Offscreen& Shared() {
    static Offscreen offscreen;
    return offscreen;
}

// A fresh headless game on the shared device; the level is started as `--scene N` starts it and
// has run its first frame.
std::unique_ptr<Harness> StartRun(std::string_view scene, Offscreen& offscreen) {
    auto game = std::make_unique<Harness>();
    AttachRenderDevice(*game->engine, *offscreen.device);
    AttachAudioDevice(*game->engine, true);
    const BuildEntry* entry = game->engine->Scenes().Entry(scene);
    if (!entry) {
        throw std::runtime_error("no scene " + std::string(scene) + " in the build list");
    }
    platform::testing::StartAsCommandLine(*game, entry->index);
    // Level 1's story is skipped as a player skips it (and as its whole-game tests do).
    if (!ellor::testing::SkipIntro(*game)) {
        throw std::runtime_error(std::string(scene) + ": the story could not be skipped");
    }
    return game;
}

std::string FirstError(const Harness& game) {
    for (const LogLine& line : game.logSink->All()) {
        if (line.level == LogLevel::Error) {
            return line.text;
        }
    }
    return {};
}

std::string CounterName(FramePart part) {
    std::string name(FramePartName(part));
    for (char& c : name) {
        c = c == ' ' ? '_' : c;
    }
    return name + "_us";
}

// What the runs of one benchmark added up to.
struct Totals {
    double wall = 0;
    long long frames = 0;
    int presents = 0;
    long long steps = 0;
    std::array<double, kFramePartCount> parts{};
    std::array<double, kFramePartCount> inSteps{};

    void Add(const FrameTimes& times) {
        for (std::size_t p = 0; p < kFramePartCount; ++p) {
            const auto part = static_cast<FramePart>(p);
            parts[p] += std::chrono::duration<double, std::micro>(times.Spent(part)).count();
            inSteps[p] += std::chrono::duration<double, std::micro>(times.SpentInSteps(part)).count();
        }
        steps += times.Steps();
    }
    double InSteps(FramePart part) const { return inSteps[static_cast<std::size_t>(part)]; }
};

void SetCounters(benchmark::State& state, const Totals& totals) {
    const double runs = static_cast<double>(state.iterations());
    const double frames = static_cast<double>(totals.frames);
    state.counters["x_realtime"] = frames * kFrame / totals.wall;
    state.counters["frames"] = frames / runs;
    state.counters["drawn"] = totals.presents / runs;
    for (std::size_t p = 0; p < kFramePartCount; ++p) {
        state.counters[CounterName(static_cast<FramePart>(p))] = totals.parts[p] / frames;
    }
    const double steps = static_cast<double>(totals.steps);
    const double game = totals.InSteps(FramePart::GameLogic) / steps;
    const double engine = (totals.InSteps(FramePart::Physics) + totals.InSteps(FramePart::Contacts)) / steps;
    const double box2d = totals.InSteps(FramePart::PhysicsSolver) / steps;
    state.counters["tick_game_us"] = game;
    state.counters["tick_engine_us"] = engine;
    state.counters["tick_box2d_us"] = box2d;
    state.counters["tick_ratio"] = (game + engine) / box2d;
}

// One run: the route played to the finish, or the mode's frames; the last frame drawn if asked.
void PlayOnce(Harness& game, const Route* route, const Mode& mode, Offscreen& offscreen, Totals& totals) {
    Engine& engine = *game.engine;
    int frame = 0;
    if (mode.drawn != Drawn::Every) {
        // With a route the last frame is known only at the finish: it is drawn there.
        DrawOnlyWhen(engine, [&] { return !route && mode.drawn == Drawn::Last && frame == mode.frames - 1; });
    }
    LevelPilot pilot(game);
    FrameTimes& times = engine.Context().times;
    times.Enable(true);
    const long long framesBefore = engine.Context().clock.FrameCount();
    const int presentsBefore = offscreen.device->PresentCount();
    const auto start = std::chrono::steady_clock::now();
    if (route) {
        if (!route->play(pilot)) {
            throw std::runtime_error(std::string(route->scene) + ": " + pilot.Failure());
        }
        if (mode.drawn == Drawn::Last) {
            DrawNow(engine);
        }
    } else {
        for (; frame < mode.frames; ++frame) {
            game.Frame();
        }
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    totals.wall += spent.count();
    totals.frames += engine.Context().clock.FrameCount() - framesBefore;
    totals.presents += offscreen.device->PresentCount() - presentsBefore;
    totals.Add(times);
}

void HeadlessRun(benchmark::State& state, std::string_view scene, const Mode& mode) {
    Offscreen& offscreen = Shared();
    const Route* route = RouteOf(scene);
    try {
        if (!offscreen.warmed.contains(scene)) {
            // The first frame's art, and a route's last frame's.
            const std::unique_ptr<Harness> game = StartRun(scene, offscreen);
            game->Frame();
            if (route) {
                Totals ignored;
                PlayOnce(*game, route, Mode{"warm-up", Drawn::Last, 0, 1}, offscreen, ignored);
            }
            offscreen.warmed.emplace(scene);
        }
        Totals totals;
        for (auto _ : state) {
            const std::unique_ptr<Harness> game = StartRun(scene, offscreen);
            const double before = totals.wall;
            PlayOnce(*game, route, mode, offscreen, totals);
            state.SetIterationTime(totals.wall - before);
            if (const std::string error = FirstError(*game); !error.empty()) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
        SetCounters(state, totals);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

} // namespace

int main(int argc, char** argv) {
    for (const std::string_view scene : bench::kLevels) {
        const bool routed = RouteOf(scene) != nullptr;
        for (const Mode& mode : kModes) {
            if (routed && mode.drawn == Drawn::Every) {
                continue;
            }
            const std::string name =
                "HeadlessRun/" + std::string(scene) + (routed ? "/route/" : "/frames/") + mode.name;
            benchmark::RegisterBenchmark(
                name.c_str(), [scene, &mode](benchmark::State& state) { HeadlessRun(state, scene, mode); })
                ->UseManualTime()
                ->Iterations(mode.runs)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
