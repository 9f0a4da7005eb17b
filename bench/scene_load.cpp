// Scene loads, counted as a player waits for them.
//
// SceneLoad/BuildFromParsedTree: a generated scene of 2,000 objects (two components each, a third
// of them with a child) built from its already parsed JSON through the real loader, then awakened,
// from an empty scene. Reports the heap the loaded scene holds (mallinfo2 before/after) and the
// process's peak RSS. Building is only part of a load; the rows below count the rest.
//
// SceneLoad/WholeLoadFromFile: the same scene from its file, replacing a copy of itself, split into
//   unload_ms      the previous scene torn down (its disabled and destroyed callbacks run)
//   read_parse_ms  the file read and parsed (the run's resources start empty each time)
//   build_ms       objects built and awakened
// and the time is their sum.
//
// LevelLoad/<level>/<art>: a level of the build list (bench/Levels.hpp) as the game loads it, on the
// off-screen SDL device, its art either read back from the art cache on disk (every start after the
// first) or rasterised (the first start):
//   start_ms       the level loaded at start-up: read, parse, build and its first frame's art
// and switching to it from itself (a restart, or any level of its size), split as above plus
//   art_ms         the art its first frame asks for (the device holds none in memory)
//   first_frame_ms that first frame, its art and drawing it in software included
// The time is the switch a player waits for: unload + read_parse + build + art.
#include "Levels.hpp"
#include "platform/backend/sdl/ModuleWiring.hpp"
#include "platform/backend/sdl/SdlLibraries.hpp"
#include "platform/backend/sdl/SdlRenderDevice.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Scene.hpp"
#include "platform/engine/Engine.hpp"
#include "support/TempFiles.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

namespace {

using platform::BuildEntry;
using platform::Engine;
using Clock = std::chrono::steady_clock;

class Mover : public platform::Component {
public:
    float speed = 0;
    int hits = 0;
    platform::Vec3 direction{1, 0, 0};
    std::string label;
    platform::Ref<platform::SceneObject> target;
    void OnFrameTick() override { hits += 1; }
};

[[maybe_unused]] const bool registered = platform::RegisterType<Mover>("BenchMover", [](auto& t) {
    t.Field("speed", &Mover::speed)
        .Field("hits", &Mover::hits)
        .Field("direction", &Mover::direction)
        .Field("label", &Mover::label)
        .Field("target", &Mover::target);
});

nlohmann::json GenerateScene(int objects) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < objects; ++i) {
        nlohmann::json o = {
            {"name", "Object" + std::to_string(i)},
            {"position", {i * 0.5, (i % 7) * 1.0}},
            {"components",
             {{{"type", "BenchMover"}, {"speed", 1.5 + i}, {"label", "m"}, {"direction", {1, 0}}},
              {{"type", "BenchMover"}, {"hits", i}, {"target", "."}}}}};
        if (i % 3 == 0) {
            o["children"] = {
                {{"name", "Child"}, {"components", {{{"type", "BenchMover"}, {"target", ".."}}}}}};
        }
        list.push_back(o);
    }
    return {{"format", 1}, {"objects", list}};
}

const nlohmann::json& EmptyScene() {
    static const nlohmann::json empty = {{"format", 1}};
    return empty;
}

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Runs `step` and adds its time to `total`.
template <typename F> void Timed(Clock::duration& total, F&& step) {
    const auto start = Clock::now();
    step();
    total += Clock::now() - start;
}

// The parts of a scene switch, summed over the iterations.
struct SwitchTimes {
    Clock::duration unload{};
    Clock::duration readParse{};
    Clock::duration build{};

    Clock::duration Whole() const { return unload + readParse + build; }
    SwitchTimes& operator+=(const SwitchTimes& more) {
        unload += more.unload;
        readParse += more.readParse;
        build += more.build;
        return *this;
    }
};

// Replaces the active scene by the entry's, in the steps a switch takes: the old scene goes, the
// file is read and parsed by fresh resources, the new scene is built. Throws when it is refused.
SwitchTimes SwitchTo(Engine& engine, const BuildEntry& entry) {
    platform::RunContext& context = engine.Context();
    auto fresh = std::make_shared<platform::Resources>();
    fresh->SetRoot(context.Assets().Root());
    context.SetResources(fresh);
    SwitchTimes times;
    Timed(times.unload, [&] { engine.Scenes().SwitchNow(EmptyScene(), "Empty"); });
    Timed(times.readParse, [&] { context.Assets().ReadJson(entry.file); });
    bool built = false;
    Timed(times.build, [&] { built = engine.Scenes().SwitchNow(entry); });
    if (!built) {
        throw std::runtime_error("scene " + entry.file + " was refused");
    }
    return times;
}

void SetSwitchCounters(benchmark::State& state, const SwitchTimes& sum) {
    const double runs = static_cast<double>(state.iterations());
    state.counters["unload_ms"] = Milliseconds(sum.unload) / runs;
    state.counters["read_parse_ms"] = Milliseconds(sum.readParse) / runs;
    state.counters["build_ms"] = Milliseconds(sum.build) / runs;
}

void BuildFromParsedTree(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const nlohmann::json scene = GenerateScene(objects);
    platform::EngineConfig config;
    config.readProjectFiles = false;
    Engine engine(config);
    double heapBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.Scenes().SwitchNow(EmptyScene(), "Empty");
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        engine.Scenes().SwitchNow(scene, "Generated");
        state.PauseTiming();
        heapBytes = static_cast<double>(HeapInUse() - before);
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["scene_heap_MB"] = heapBytes / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["objects"] = objects + objects / 3.0;
}

void WholeLoadFromFile(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    platform::testing::TempDir assets;
    const std::string text = GenerateScene(objects).dump();
    platform::testing::WriteText(assets / "scenes/generated.json", text);
    const BuildEntry entry{-1, "Generated", "scenes/generated.json"};
    platform::EngineConfig config;
    config.readProjectFiles = false;
    config.assets = assets.Path();
    Engine engine(config);
    SwitchTimes sum;
    try {
        SwitchTo(engine, entry);
        for (auto _ : state) {
            const SwitchTimes times = SwitchTo(engine, entry);
            state.SetIterationTime(std::chrono::duration<double>(times.Whole()).count());
            sum += times;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    SetSwitchCounters(state, sum);
    state.counters["file_KB"] = static_cast<double>(text.size()) / 1024.0;
}

// Passes everything to the SDL device and clocks the art it is asked for.
class ArtClock final : public platform::RenderDevice {
public:
    explicit ArtClock(platform::RenderDevice& inner) : inner(inner) {}
    Clock::duration spent{};

    platform::Vec2 OutputSize() const override { return inner.OutputSize(); }
    platform::TextureId ArtTexture(const std::string& path, int w, int h) override {
        platform::TextureId id = 0;
        Timed(spent, [&] { id = inner.ArtTexture(path, w, h); });
        return id;
    }
    platform::PixelImage ArtPixels(const std::string& path, int w, int h) override {
        platform::PixelImage pixels;
        Timed(spent, [&] { pixels = inner.ArtPixels(path, w, h); });
        return pixels;
    }
    platform::TextureId CreateTexture(const platform::PixelImage& image, bool point) override {
        return inner.CreateTexture(image, point);
    }
    void UpdateTexture(platform::TextureId id, const platform::PixelImage& image) override {
        inner.UpdateTexture(id, image);
    }
    void ReleaseTexture(platform::TextureId id) override { inner.ReleaseTexture(id); }
    float MeasureText(std::string_view text, float size, bool bold) override {
        return inner.MeasureText(text, size, bold);
    }
    float LineHeight(float size) override { return inner.LineHeight(size); }
    void Present(const platform::DrawList& list) override { inner.Present(list); }
    platform::PixelImage ReadPixels() override { return inner.ReadPixels(); }

private:
    platform::RenderDevice& inner;
};

// An off-screen device of the game's headless size with its art clocked; a fresh one has no art
// in memory.
struct ClockedDevice {
    ClockedDevice(const std::filesystem::path& artCache, platform::Log& log)
        : device(platform::SdlRenderDevice::CreateOffscreen(
              1920, 1080, {ELLOR_DEFAULT_ASSET_DIR, artCache, ELLOR_FONT_PATH}, log)),
          clock(*device) {}
    std::unique_ptr<platform::SdlRenderDevice> device;
    ArtClock clock;
};

constexpr float kFrame = 1.0f / 60;

// What loading a level took: at start-up, then switching to it again.
struct LevelTimes {
    Clock::duration start{};      // read, parse, build and the first frame's art, nothing to unload
    SwitchTimes switched;         // the switch to it from itself
    Clock::duration art{};        // the art the switch's first frame asked for
    Clock::duration firstFrame{}; // that frame, its art included
};

// The level on a fresh engine and off-screen device, then switched to again on another fresh device
// (so its art is not in memory either time).
LevelTimes PlayLevel(std::string_view level, const std::filesystem::path& artCache,
                     const std::shared_ptr<platform::MemoryLogSink>& sink, platform::Log& log) {
    platform::EngineConfig config;
    config.logSink = sink;
    Engine engine(config);
    platform::AttachAudioDevice(engine, true);
    const BuildEntry* entry = engine.Scenes().Entry(level);
    if (!entry) {
        throw std::runtime_error("no level " + std::string(level) + " in the build list");
    }
    LevelTimes times;
    ClockedDevice first(artCache, log);
    platform::AttachRenderDevice(engine, first.clock);
    bool built = false;
    Timed(times.start, [&] { built = engine.Scenes().SwitchNow(*entry); });
    if (!built) {
        throw std::runtime_error("level " + std::string(level) + " was refused");
    }
    engine.Frame(kFrame);
    times.start += first.clock.spent;

    ClockedDevice second(artCache, log);
    platform::AttachRenderDevice(engine, second.clock);
    times.switched = SwitchTo(engine, *entry);
    Timed(times.firstFrame, [&] { engine.Frame(kFrame); });
    times.art = second.clock.spent;
    platform::DetachRenderDevice(engine);
    return times;
}

void LevelLoad(benchmark::State& state, std::string_view level, bool artFromDisk) {
    auto sink = std::make_shared<platform::MemoryLogSink>();
    platform::Log log(sink);
    platform::SdlLibraries libraries{0};
    platform::testing::TempDir artCache;
    const std::filesystem::path cacheDir = artFromDisk ? artCache.Path() : std::filesystem::path();
    LevelTimes sum;
    try {
        if (artFromDisk) {
            PlayLevel(level, cacheDir, sink, log); // fills the cache, as the first start does
        }
        for (auto _ : state) {
            const LevelTimes times = PlayLevel(level, cacheDir, sink, log);
            state.SetIterationTime(std::chrono::duration<double>(times.switched.Whole() + times.art).count());
            sum.start += times.start;
            sum.switched += times.switched;
            sum.art += times.art;
            sum.firstFrame += times.firstFrame;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    SetSwitchCounters(state, sum.switched);
    const double runs = static_cast<double>(state.iterations());
    state.counters["start_ms"] = Milliseconds(sum.start) / runs;
    state.counters["art_ms"] = Milliseconds(sum.art) / runs;
    state.counters["first_frame_ms"] = Milliseconds(sum.firstFrame) / runs;
}

} // namespace

BENCHMARK(BuildFromParsedTree)
    ->Name("SceneLoad/BuildFromParsedTree")
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WholeLoadFromFile)
    ->Name("SceneLoad/WholeLoadFromFile")
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    for (const std::string_view level : bench::kLevels) {
        for (const bool fromDisk : {true, false}) {
            const std::string name =
                "LevelLoad/" + std::string(level) + (fromDisk ? "/art_from_disk_cache" : "/art_rasterised");
            benchmark::RegisterBenchmark(
                name.c_str(),
                [level, fromDisk](benchmark::State& state) { LevelLoad(state, level, fromDisk); })
                ->UseManualTime()
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
