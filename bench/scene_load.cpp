// Scene load: a generated scene of 2,000 objects (two components each, a third of them with a
// child), built from JSON through the real loader, then awakened. Reports the time per load and
// the heap the loaded scene holds (mallinfo2 before/after), plus the process's peak RSS.
#include "platform/core/Component.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/engine/Engine.hpp"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

namespace {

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

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

void SceneLoad(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const nlohmann::json scene = GenerateScene(objects);
    platform::EngineConfig config;
    config.readProjectFiles = false;
    platform::Engine engine(config);
    double heapBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.Scenes().SwitchNow(nlohmann::json{{"format", 1}}, "Empty");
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

} // namespace

BENCHMARK(SceneLoad)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
