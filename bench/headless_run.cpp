// Headless play: a scene of the build list run for a fixed number of 1/60 s frames, set up as
// `ellor --headless` sets itself up (the SDL software device off-screen at 1920x1080, no sound),
// three ways:
//   every: every frame drawn and presented (how headless runs went before undrawn frames);
//   last:  only the last frame drawn (a run that saves a screenshot);
//   none:  no frame drawn (tests, replays, soaks).
// Reported over the frames alone (bench/scene_load times the loading):
//   x_realtime  simulated seconds per wall second
//   drawn       frames presented per run
//   <part>_us   mean microseconds per frame in each part of the frame: game logic (ticks and
//               routines), physics (the engine's side of each step), physics solver (Box2D's own
//               step), contacts (sorted and delivered, callbacks included), ui, animation, cameras,
//               audio, drawing, engine (input, scene loads, purges)
// The art is rasterised once before the runs (a warm-up frame), as the art cache on disk has it
// from the second start; every run then starts its scene afresh on a new engine.
// The levels measured are bench/Levels.hpp's.
#include "Levels.hpp"
#include "platform/backend/sdl/ModuleWiring.hpp"
#include "platform/backend/sdl/SdlLibraries.hpp"
#include "platform/backend/sdl/SdlRenderDevice.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/FrameTimes.hpp"
#include "platform/engine/Engine.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using namespace platform;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kFrame = 1.0f / 60;

enum class Drawn { Every, Last, None };

struct Mode {
    const char* name;
    Drawn drawn;
    int frames;
    int runs;
};
// Drawing every frame in software is slow: fewer frames give the same mean.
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

// A fresh engine on the shared device with the scene loaded, as the headless game starts.
std::unique_ptr<Engine> StartRun(std::string_view scene, Offscreen& offscreen) {
    EngineConfig config;
    config.logSink = offscreen.sink;
    auto engine = std::make_unique<Engine>(config);
    AttachRenderDevice(*engine, *offscreen.device);
    AttachAudioDevice(*engine, true);
    const BuildEntry* entry = engine->Scenes().Entry(scene);
    if (!entry || !engine->Scenes().SwitchNow(*entry)) {
        throw std::runtime_error("scene " + std::string(scene) + " cannot be loaded");
    }
    return engine;
}

std::string FirstError(const MemoryLogSink& sink) {
    for (const LogLine& line : sink.All()) {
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

void HeadlessRun(benchmark::State& state, std::string_view scene, const Mode& mode) {
    Offscreen& offscreen = Shared();
    try {
        if (!offscreen.warmed.contains(scene)) {
            StartRun(scene, offscreen)->Frame(kFrame);
            offscreen.warmed.emplace(scene);
        }
        double wall = 0;
        long long frames = 0;
        int presents = 0;
        std::array<double, kFramePartCount> parts{};
        for (auto _ : state) {
            std::unique_ptr<Engine> engine = StartRun(scene, offscreen);
            int frame = 0;
            if (mode.drawn != Drawn::Every) {
                DrawOnlyWhen(*engine, [&] { return mode.drawn == Drawn::Last && frame == mode.frames - 1; });
            }
            FrameTimes& times = engine->Context().times;
            times.Enable(true);
            const int presentsBefore = offscreen.device->PresentCount();
            const auto start = std::chrono::steady_clock::now();
            for (; frame < mode.frames; ++frame) {
                engine->Frame(kFrame);
            }
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(spent.count());
            wall += spent.count();
            frames += mode.frames;
            presents += offscreen.device->PresentCount() - presentsBefore;
            for (std::size_t p = 0; p < kFramePartCount; ++p) {
                parts[p] +=
                    std::chrono::duration<double, std::micro>(times.Spent(static_cast<FramePart>(p))).count();
            }
        }
        if (const std::string error = FirstError(*offscreen.sink); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        const double runs = static_cast<double>(state.iterations());
        state.counters["x_realtime"] = static_cast<double>(frames) * kFrame / wall;
        state.counters["drawn"] = presents / runs;
        for (std::size_t p = 0; p < kFramePartCount; ++p) {
            state.counters[CounterName(static_cast<FramePart>(p))] = parts[p] / static_cast<double>(frames);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

} // namespace

int main(int argc, char** argv) {
    for (const std::string_view level : bench::kLevels) {
        for (const Mode& mode : kModes) {
            const std::string name = "HeadlessRun/" + std::string(level) + "/" + mode.name;
            benchmark::RegisterBenchmark(
                name.c_str(), [level, &mode](benchmark::State& state) { HeadlessRun(state, level, mode); })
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
